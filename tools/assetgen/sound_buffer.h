#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace vx::assetgen {

inline constexpr int kSampleRate = 44100;
inline constexpr float kTwoPi = 6.28318531f;

// Seconds of audio as frames of `channels` interleaved floats.
struct SoundBuffer {
    int channels = 1;
    std::vector<float> samples;

    SoundBuffer(int channelCount, double seconds)
        : channels(channelCount), samples(size_t(seconds * kSampleRate) * channelCount) {}
    size_t frames() const { return samples.size() / channels; }
    float& at(size_t frame, int channel = 0) { return samples[frame * channels + channel]; }
};

// Scales the buffer so its highest peak is `peak`.
void normalisePeak(SoundBuffer& b, float peak);
// Raised-cosine fades at both ends so playback starts and stops without a click.
void fadeEnds(SoundBuffer& b, double fadeIn, double fadeOut);
// Encodes to MP3 (MPEG-1 layer III) through libsndfile at a constant bit rate; compression
// 0 is the highest rate, 1 the lowest.
bool writeMp3(const std::string& path, const SoundBuffer& b, double compression = 0.3);

// Two-pole state-variable filter: low-pass, band-pass and high-pass outputs of one input.
struct StateVariableFilter {
    float low = 0, band = 0;
    float lastCutoff = -1, f = 0;
    struct Out {
        float low, band, high;
    };
    // cutoff in Hz, q >= 0.5; the cutoff may change every sample.
    Out step(float in, float cutoff, float q) {
        if (cutoff != lastCutoff) {
            lastCutoff = cutoff;
            f = 2.0f * std::sin(3.14159265f * std::min(cutoff, kSampleRate / 6.0f) / kSampleRate);
        }
        float high = in - low - band / q;
        band += f * high;
        low += f * band;
        return {low, band, high};
    }
};

// One-pole low-pass for smoothing and darkening.
struct OnePole {
    float state = 0, lastCutoff = -1, a = 0;
    float step(float in, float cutoff) {
        if (cutoff != lastCutoff) {
            lastCutoff = cutoff;
            a = 1.0f - std::exp(-kTwoPi * cutoff / kSampleRate);
        }
        state += a * (in - state);
        return state;
    }
};

} // namespace vx::assetgen
