/*
 * Creates and owns one device source per Voice. start generates the source, sets gain, pitch,
 * distances and roll-off from the template, queues the sample's buffer once per play, places the
 * source and plays it. A voice keeps a copy of the template and a share of the sample; destroying
 * it stops and deletes the source. Gain, pitch, position and relativeness are read back from the
 * source rather than stored.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>

#include <algorithm>

namespace vx {

namespace {

void applySettings(ALuint source, const Sample& sample, const SoundTemplate& settings,
                   float farLoudness) {
    alSourcef(source, AL_GAIN, std::clamp(settings.volume, 0.0f, 1.0f));
    float pitch = 1.0f;
    // Pitch is the wanted rate over the recorded one: 22050 asked of a 44100 sample gives 0.5,
    // half speed and an octave lower. A missing or non-positive rate keeps 1.
    if (settings.frequency && *settings.frequency > 0 && sample.sampleRate() > 0)
        pitch = float(*settings.frequency) / float(sample.sampleRate());
    alSourcef(source, AL_PITCH, pitch);
    alSourcef(source, AL_REFERENCE_DISTANCE, settings.nearDistance);
    alSourcef(source, AL_MAX_DISTANCE, settings.farDistance);
    // The device's straight-line model loses this share of the volume between near and far.
    alSourcef(source, AL_ROLLOFF_FACTOR, 1.0f - std::clamp(farLoudness, 0.0f, 1.0f));
    alSource3f(source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    // A sample that plays several times is queued that many times: the voice still ends by
    // itself after the last one.
    int plays = std::max(1, settings.plays);
    // plays 3 queues the same buffer three times; plays of 0 or below still queue it once.
    for (int i = 0; i < plays; ++i) {
        ALuint buffer = sample.buffer();
        alSourceQueueBuffers(source, 1, &buffer);
    }
}

void applyPlacement(ALuint source, Voice::Placement placement, const glm::vec3& position) {
    if (placement == Voice::Placement::Interface) {
        // A relative source at the origin sits on the listener, so distance attenuation has
        // nothing to act on.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    } else {
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(source, AL_POSITION, position.x, position.y, position.z);
    }
}

} // namespace

std::unique_ptr<Voice> Voice::start(std::shared_ptr<const Sample> sample,
                                    const SoundTemplate& settings, Placement placement,
                                    const glm::vec3& position, float farLoudness) {
    // Clears stale errors so the next check covers only alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return nullptr;
    applySettings(source, *sample, settings, farLoudness);
    // Once wrapped, any later return of null destroys voice, which stops and deletes the source.
    std::unique_ptr<Voice> voice(new Voice(source, std::move(sample), settings));
    applyPlacement(source, placement, position);
    alSourcePlay(source);
    if (alGetError() != AL_NO_ERROR)
        return nullptr;
    return voice;
}

Voice::Voice(unsigned source, std::shared_ptr<const Sample> sample, const SoundTemplate& settings)
    : source_(source), sample_(std::move(sample)), settings_(settings) {}

Voice::~Voice() {
    ALuint source = source_;
    alSourceStop(source);
    alDeleteSources(1, &source);
}

bool Voice::sounding() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // AL_INITIAL counts as sounding, so a voice not yet playing is not collected as ended.
    return state == AL_PLAYING || state == AL_INITIAL;
}

void Voice::place(const glm::vec3& position) {
    if (relativeToListener())
        return;
    alSource3f(source_, AL_POSITION, position.x, position.y, position.z);
}

float Voice::gain() const {
    ALfloat value = 0;
    alGetSourcef(source_, AL_GAIN, &value);
    return value;
}

float Voice::pitch() const {
    ALfloat value = 0;
    alGetSourcef(source_, AL_PITCH, &value);
    return value;
}

glm::vec3 Voice::position() const {
    ALfloat x = 0, y = 0, z = 0;
    alGetSource3f(source_, AL_POSITION, &x, &y, &z);
    return {x, y, z};
}

bool Voice::relativeToListener() const {
    ALint relative = AL_FALSE;
    alGetSourcei(source_, AL_SOURCE_RELATIVE, &relative);
    return relative == AL_TRUE;
}

} // namespace vx
