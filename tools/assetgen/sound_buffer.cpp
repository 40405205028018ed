/*
 * Post-processes SoundBuffer samples in place and encodes them to MP3 through libsndfile.
 */
#include "sound_buffer.h"

#include <algorithm>
#include <sndfile.h>

namespace vx::assetgen {

void normalisePeak(SoundBuffer& b, float peak) {
    float m = 0;
    for (float s : b.samples)
        m = std::max(m, std::fabs(s));
    // A silent buffer is left untouched, which avoids a division by zero. Otherwise, scaling a
    // peak of 0.5 to 0.9 multiplies every sample by 1.8.
    if (m <= 0)
        return;
    for (float& s : b.samples)
        s *= peak / m;
}

void fadeEnds(SoundBuffer& b, double fadeIn, double fadeOut) {
    size_t n = b.frames();
    // Fade lengths are capped at the buffer length. When the two fades overlap, their gains
    // multiply.
    size_t in = std::min(n, size_t(fadeIn * kSampleRate));
    size_t out = std::min(n, size_t(fadeOut * kSampleRate));
    for (size_t i = 0; i < n; ++i) {
        float g = 1;
        if (i < in)
            g *= 0.5f - 0.5f * std::cos(3.14159265f * float(i) / float(in));
        // The last frame gets gain 0, just as frame 0 does; the out > 0 check keeps the division
        // defined.
        if (i + out >= n && out > 0)
            g *= 0.5f - 0.5f * std::cos(3.14159265f * float(n - 1 - i) / float(out));
        for (int c = 0; c < b.channels; ++c)
            b.at(i, c) *= g;
    }
}

bool writeMp3(const std::string& path, const SoundBuffer& b, double compression) {
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = b.channels;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f)
        return false;
    // Bit-rate mode and compression are set before any samples are written.
    int mode = SF_BITRATE_MODE_CONSTANT;
    sf_command(f, SFC_SET_BITRATE_MODE, &mode, sizeof(mode));
    sf_command(f, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof(compression));
    sf_count_t frames = sf_count_t(b.frames());
    bool ok = sf_writef_float(f, b.samples.data(), frames) == frames;
    // sf_close runs even when the write falls short. The result is true only if every frame was
    // written and the close succeeds.
    return sf_close(f) == 0 && ok;
}

} // namespace vx::assetgen
