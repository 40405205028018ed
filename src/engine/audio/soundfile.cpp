#include "engine/audio/soundfile.h"

#include <sndfile.h>

#include <utility>

namespace vx {

SoundFile::~SoundFile() {
    close();
}

SoundFile::SoundFile(SoundFile&& other) noexcept {
    *this = std::move(other);
}

SoundFile& SoundFile::operator=(SoundFile&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, nullptr);
        sampleRate_ = other.sampleRate_;
        channels_ = other.channels_;
        frames_ = other.frames_;
    }
    return *this;
}

bool SoundFile::open(const std::string& path) {
    close();
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return false;
    if (info.channels <= 0 || info.samplerate <= 0) {
        sf_close(file);
        return false;
    }
    handle_ = file;
    sampleRate_ = info.samplerate;
    channels_ = info.channels;
    frames_ = info.frames;
    return true;
}

void SoundFile::close() {
    if (handle_)
        sf_close(static_cast<SNDFILE*>(handle_));
    handle_ = nullptr;
    sampleRate_ = 0;
    channels_ = 0;
    frames_ = 0;
}

std::int64_t SoundFile::read(std::int16_t* out, std::int64_t frames) {
    if (!handle_ || frames <= 0)
        return 0;
    return sf_readf_short(static_cast<SNDFILE*>(handle_), out, frames);
}

bool SoundFile::rewind() {
    return handle_ && sf_seek(static_cast<SNDFILE*>(handle_), 0, SEEK_SET) == 0;
}

std::vector<std::int16_t> SoundFile::readAllMono() {
    std::vector<std::int16_t> mono;
    if (!handle_)
        return mono;
    // Some decoders do not know the length in advance, so read in blocks until the end.
    const std::int64_t block = 4096;
    std::vector<std::int16_t> frame(static_cast<std::size_t>(block * channels_));
    for (;;) {
        std::int64_t got = read(frame.data(), block);
        if (got <= 0)
            break;
        for (std::int64_t f = 0; f < got; ++f) {
            int sum = 0;
            for (int c = 0; c < channels_; ++c)
                sum += frame[static_cast<std::size_t>(f * channels_ + c)];
            mono.push_back(static_cast<std::int16_t>(sum / channels_));
        }
    }
    return mono;
}

} // namespace vx
