#include "space_music.h"

#include "asset_random.h"
#include "sound_buffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vx::assetgen {

namespace {

constexpr double kChordSeconds = 9.0;
constexpr int kChords = 8;
constexpr double kLoopSeconds = kChordSeconds * kChords;

// Slow, open chords (MIDI note numbers) that lead back to the first one.
constexpr std::array<std::array<int, 5>, kChords> kProgression = {{
    {50, 57, 61, 64, 66}, // D major 9
    {47, 54, 57, 61, 62}, // B minor 9
    {43, 50, 54, 57, 61}, // G major 7 (9)
    {45, 52, 57, 59, 64}, // A add 9
    {42, 49, 52, 57, 61}, // F sharp minor 7
    {43, 50, 54, 57, 59}, // G major 9
    {40, 47, 54, 55, 59}, // E minor 9
    {45, 52, 57, 62, 64}, // A suspended
}};

float midiHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

// One cycle of a soft, warm pad wave: odd and even harmonics falling away quickly.
std::vector<float> padWave() {
    constexpr int kTable = 4096;
    std::vector<float> t(kTable + 1);
    for (int i = 0; i <= kTable; ++i) {
        float x = kTwoPi * i / kTable, v = 0;
        for (int h = 1; h <= 10; ++h)
            v += std::sin(x * h) / std::pow(float(h), 1.3f) * (h % 2 ? 1.0f : 0.7f);
        t[i] = v * 0.6f;
    }
    return t;
}

// A sine oscillator by rotation: no sine call per sample. Renormalised now and then so
// rounding never lets it grow or fade.
struct Phasor {
    double c, s, x = 1, y = 0;
    int count = 0;
    explicit Phasor(double hz)
        : c(std::cos(kTwoPi * hz / kSampleRate)), s(std::sin(kTwoPi * hz / kSampleRate)) {}
    float next() {
        double nx = x * c - y * s;
        y = x * s + y * c;
        x = nx;
        if (++count == 4096) {
            count = 0;
            double k = 1.0 / std::sqrt(x * x + y * y);
            x *= k, y *= k;
        }
        return float(y);
    }
};

// Writes into the loop with wrap-around, so sounds that ring past the end fall on the start.
struct Loop {
    SoundBuffer& b;
    void add(size_t frame, float left, float right) {
        size_t f = frame < b.frames() ? frame : frame % b.frames();
        b.at(f, 0) += left;
        b.at(f, 1) += right;
    }
};

// Raised-cosine swell in and out over a chord's span.
float swell(double t, double length, double in, double out) {
    if (t < 0 || t > length)
        return 0;
    if (t < in)
        return float(0.5 - 0.5 * std::cos(3.14159265 * t / in));
    if (t > length - out)
        return float(0.5 - 0.5 * std::cos(3.14159265 * (length - t) / out));
    return 1;
}

void addPads(Loop& loop, AssetRandom& rnd) {
    const std::vector<float> wave = padWave();
    const double span = kChordSeconds + 5.0; // each chord overlaps the next by five seconds
    const double detune[3] = {-0.07, 0.0, 0.07};
    const float pans[3] = {0.15f, 0.5f, 0.85f};
    const size_t spanFrames = size_t(span * kSampleRate);
    std::vector<float> padEnvelope(spanFrames), rootEnvelope(spanFrames);
    for (size_t i = 0; i < spanFrames; ++i) {
        padEnvelope[i] = swell(double(i) / kSampleRate, span, 4.0, 5.0);
        rootEnvelope[i] = swell(double(i) / kSampleRate, span, 4.5, 5.0);
    }
    for (int c = 0; c < kChords; ++c) {
        size_t start = size_t((c * kChordSeconds - 2.0 + kLoopSeconds) * kSampleRate);
        for (size_t n = 0; n < kProgression[c].size(); ++n) {
            // lower notes a little louder, top notes soft
            float level = 0.11f * (1.0f - 0.12f * n);
            for (int d = 0; d < 3; ++d) {
                // the two top notes sound an octave up: an open, airy voicing
                float note = kProgression[c][n] + (n >= 3 ? 12.0f : 0.0f);
                float hz = midiHz(note + float(detune[d]));
                double phase = rnd.uniform() * 4096.0, step = 4096.0 * hz / kSampleRate;
                float pan = std::clamp(pans[d] + rnd.range(-0.1f, 0.1f), 0.0f, 1.0f);
                float gl = std::sqrt(1 - pan) * level, gr = std::sqrt(pan) * level;
                for (size_t i = 0; i < spanFrames; ++i) {
                    float e = padEnvelope[i];
                    int k = int(phase);
                    float v = wave[k] + (wave[k + 1] - wave[k]) * float(phase - k);
                    phase += step;
                    if (phase >= 4096.0)
                        phase -= 4096.0;
                    loop.add(start + i, v * e * gl, v * e * gr);
                }
            }
        }
        // a deep, quiet root an octave below
        float root = midiHz(float(kProgression[c][0] - 12));
        Phasor osc(root);
        for (size_t i = 0; i < spanFrames; ++i) {
            float v = 0.07f * osc.next() * rootEnvelope[i];
            loop.add(start + i, v, v);
        }
    }
}

// Sparse glassy bells drawn from the chord that is sounding, high up and softly panned.
void addShimmer(Loop& loop, AssetRandom& rnd) {
    const double ring = 3.5;
    for (double at = 1.0; at < kLoopSeconds; at += rnd.range(0.9f, 2.6f)) {
        int c = int(at / kChordSeconds) % kChords;
        int note = kProgression[c][1 + rnd.below(4)] + (rnd.uniform() < 0.6f ? 12 : 24);
        float hz = midiHz(float(note));
        float pan = rnd.range(0.1f, 0.9f), level = rnd.range(0.07f, 0.12f);
        float gl = std::sqrt(1 - pan) * level, gr = std::sqrt(pan) * level;
        size_t start = size_t(at * kSampleRate), frames = size_t(ring * kSampleRate);
        Phasor tone(hz), glass(hz * 2.76f);
        const float attack = std::exp(-1.0f / (0.02f * kSampleRate));
        const float fall = std::exp(-1.0f / (0.9f * kSampleRate));
        const float glassFall = std::exp(-1.0f / (0.3f * kSampleRate));
        float rise = 1, body = 1, sparkle = 0.25f;
        for (size_t i = 0; i < frames; ++i) {
            float v = (tone.next() + sparkle * glass.next()) * (1 - rise) * body;
            rise *= attack, body *= fall, sparkle *= glassFall;
            loop.add(start + i, v * gl, v * gr);
        }
    }
}

// A slowly opening and closing low-pass on the pads: they breathe. The sweep runs a
// whole number of times per loop, and the filter runs over the loop twice so its state at
// the end matches its state at the start.
void breathe(SoundBuffer& b) {
    for (int ch = 0; ch < 2; ++ch) {
        StateVariableFilter f;
        float cutoff = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < b.frames(); ++i) {
                if (i % 32 == 0)
                    cutoff = float(2000 + 1300 * std::sin(kTwoPi * 2 * (double(i) / kSampleRate) /
                                                              kLoopSeconds +
                                                          ch * 0.6));
                float out = f.step(b.at(i, ch), cutoff, 0.8f).low;
                if (pass == 1)
                    b.at(i, ch) = out;
            }
    }
}

// A small stereo reverb of feedback combs and all-passes, run twice round the loop so the
// tail of the end rings on into the start.
void reverberate(SoundBuffer& b) {
    struct Comb {
        std::vector<float> line;
        size_t pos = 0;
        float damp = 0;
        float step(float in) {
            float out = line[pos];
            damp = out * 0.7f + damp * 0.3f;
            line[pos] = in + damp * 0.86f;
            if (++pos == line.size())
                pos = 0;
            return out;
        }
    };
    struct AllPass {
        std::vector<float> line;
        size_t pos = 0;
        float step(float in) {
            float delayed = line[pos];
            float out = delayed - in;
            line[pos] = in + delayed * 0.5f;
            if (++pos == line.size())
                pos = 0;
            return out;
        }
    };
    const int combLengths[4] = {1557, 1617, 1491, 1422};
    const int allPassLengths[2] = {556, 441};
    std::vector<float> wet(b.samples.size());
    for (int ch = 0; ch < 2; ++ch) {
        std::vector<Comb> combs;
        for (int l : combLengths)
            combs.push_back({std::vector<float>(size_t(l * 2 + ch * 23)), 0, 0});
        std::vector<AllPass> passes;
        for (int l : allPassLengths)
            passes.push_back({std::vector<float>(size_t(l + ch * 23)), 0});
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < b.frames(); ++i) {
                float in = b.at(i, ch) * 0.12f, acc = 0;
                for (Comb& c : combs)
                    acc += c.step(in);
                for (AllPass& a : passes)
                    acc = a.step(acc);
                if (pass == 1)
                    wet[i * 2 + ch] = acc;
            }
    }
    for (size_t i = 0; i < b.samples.size(); ++i)
        b.samples[i] = b.samples[i] * 0.75f + wet[i] * 0.9f;
}

} // namespace

bool writeSpaceMusic(const std::string& dir) {
    AssetRandom rnd(8080);
    SoundBuffer b(2, kLoopSeconds), bells(2, kLoopSeconds);
    Loop padLoop{b}, bellLoop{bells};
    addPads(padLoop, rnd);
    breathe(b);
    addShimmer(bellLoop, rnd);
    for (size_t i = 0; i < b.samples.size(); ++i)
        b.samples[i] += bells.samples[i];
    reverberate(b);
    normalisePeak(b, 0.6f);
    // soft pads need no more than a middling bit rate, and it halves the encoding time
    return writeMp3(dir + "/music/space.mp3", b, 0.5);
}

} // namespace vx::assetgen
