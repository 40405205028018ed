/*
 * Decodes a sound file to mono 16-bit PCM and copies it into one device buffer, which the Sample
 * owns and deletes when destroyed. load is the only way to make one, and any failure from opening
 * the file to filling the buffer gives null.
 */
#include "engine/audio/sample.h"

#include "engine/audio/soundfile.h"

#include <AL/al.h>

namespace vx {

std::unique_ptr<Sample> Sample::load(const std::string& name, const std::string& path) {
    SoundFile file;
    if (!file.open(path))
        return nullptr;
    // Effects sound at a place in the scene, and only mono buffers can be placed.
    std::vector<std::int16_t> pcm = file.readAllMono();
    if (pcm.empty())
        return nullptr;
    // Clears any earlier error so the checks below report only this function's calls.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR)
        return nullptr;
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), file.sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        // The buffer was made but never handed to a Sample, so it is deleted here.
        alDeleteBuffers(1, &buffer);
        return nullptr;
    }
    return std::unique_ptr<Sample>(
        new Sample(name, buffer, file.sampleRate(), static_cast<std::int64_t>(pcm.size())));
}

Sample::Sample(std::string name, unsigned buffer, int sampleRate, std::int64_t frames)
    : name_(std::move(name)), buffer_(buffer), sampleRate_(sampleRate), frames_(frames) {}

Sample::~Sample() {
    ALuint buffer = buffer_;
    alDeleteBuffers(1, &buffer);
}

} // namespace vx
