// The samples and the music decode with libsndfile (the game's decoder) at the rate and
// channel count the game plays them at, last as long as they should, are audible, do not
// clip and start and stop without a click.
#include "asset_files.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace {

// `rate` and `channels` stay 0 when the file cannot be opened. `samples` then stays empty, which
// the tests check.
struct Decoded {
    int rate = 0, channels = 0;
    std::vector<float> samples; // interleaved

    // For example, 88200 stereo samples at 44100 Hz last 1 s. Returning 0 when `channels` is 0
    // avoids dividing by zero.
    double seconds() const { return channels ? double(samples.size()) / channels / rate : 0; }
};

Decoded decode(const std::string& path) {
    Decoded d;
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f)
        return d;
    d.rate = info.samplerate;
    d.channels = info.channels;
    // The buffer is sized for the reported frame count, then trimmed to the frames actually read;
    // a negative count from the read is treated as 0.
    d.samples.resize(size_t(info.frames) * info.channels);
    sf_count_t got = sf_readf_float(f, d.samples.data(), info.frames);
    d.samples.resize(size_t(std::max<sf_count_t>(got, 0)) * info.channels);
    sf_close(f);
    return d;
}

// Computes RMS over the half-open range [from, to). An empty range returns 0.
double rms(const std::vector<float>& s, size_t from, size_t to) {
    double sq = 0;
    for (size_t i = from; i < to; ++i)
        sq += double(s[i]) * s[i];
    return to > from ? std::sqrt(sq / double(to - from)) : 0;
}

float peak(const std::vector<float>& s, size_t from, size_t to) {
    float m = 0;
    for (size_t i = from; i < to; ++i)
        m = std::max(m, std::fabs(s[i]));
    return m;
}

// Sets a sample's allowed duration in seconds and the RMS loudness it must exceed.
struct SampleCase {
    const char* name;
    double minSeconds, maxSeconds, minRms;
};

const SampleCase kSamples[] = {
    {"destroyedge1", 0.5, 1.0, 0.02},   {"destroyedge2", 0.5, 1.0, 0.02},
    {"destroyedge3", 0.5, 1.0, 0.02},   {"destroyedge4", 0.5, 1.0, 0.02},
    {"enterbutton", 0.04, 0.2, 0.01},   {"leavebutton", 0.04, 0.2, 0.01},
    {"checkboxclick", 0.08, 0.3, 0.01}, {"select", 0.4, 1.0, 0.03},
    {"explosion", 1.6, 3.0, 0.05},      {"bouge", 0.5, 1.0, 0.03},
    {"clickmenu", 0.04, 0.2, 0.01},     {"clickgame", 0.04, 0.2, 0.01},
};

void PrintTo(const SampleCase& c, std::ostream* os) {
    *os << c.name;
}

class SampleAsset : public testing::TestWithParam<SampleCase> {};

TEST_P(SampleAsset, DecodesMonoAtFullRateAudibleAndUnclipped) {
    const SampleCase& c = GetParam();
    Decoded d = decode(assetPath(std::string("samples/") + c.name + ".mp3"));
    ASSERT_GT(d.samples.size(), 0u) << c.name << " does not decode";
    EXPECT_EQ(d.rate, 44100);
    EXPECT_EQ(d.channels, 1);
    EXPECT_GE(d.seconds(), c.minSeconds) << c.name;
    EXPECT_LE(d.seconds(), c.maxSeconds) << c.name;
    EXPECT_GT(rms(d.samples, 0, d.samples.size()), c.minRms) << c.name << " is too quiet";
    EXPECT_LT(peak(d.samples, 0, d.samples.size()), 0.98f) << c.name << " clips";
    // faded in and out: no step at either end
    size_t n = d.samples.size(), onset = 8, tail = 44; // 0.2 ms, 1 ms
    EXPECT_LT(peak(d.samples, 0, onset), 0.05f) << c.name << " starts with a click";
    EXPECT_LT(peak(d.samples, n - tail, n), 0.02f) << c.name << " stops with a click";
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleAsset, testing::ValuesIn(kSamples),
                         [](const testing::TestParamInfo<SampleCase>& i) {
                             return std::string(i.param.name);
                         });

TEST(SampleAssets, LinkBreaksAreFourDifferentSounds) {
    std::vector<Decoded> v;
    for (int k = 1; k <= 4; ++k)
        v.push_back(decode(assetPath("samples/destroyedge" + std::to_string(k) + ".mp3")));
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            ASSERT_FALSE(v[i].samples.empty() || v[j].samples.empty());
            // Compares only over the shorter of the two sounds.
            size_t n = std::min(v[i].samples.size(), v[j].samples.size());
            double diff = 0;
            for (size_t k = 0; k < n; ++k)
                diff += std::fabs(v[i].samples[k] - v[j].samples[k]);
            // The mean absolute difference per sample must exceed 0.005 for each of the six pairs.
            EXPECT_GT(diff / n, 0.005) << "destroyedge" << i + 1 << " and " << j + 1;
        }
}

TEST(SampleAssets, ExplosionIsDeepAndTicksAreBright) {
    // crossings of zero per second follow the dominant pitch
    auto crossingsPerSecond = [](const Decoded& d) {
        int n = 0;
        for (size_t i = 1; i < d.samples.size(); ++i)
            n += (d.samples[i - 1] < 0) != (d.samples[i] < 0);
        return n / d.seconds();
    };
    Decoded boom = decode(assetPath("samples/explosion.mp3"));
    Decoded tick = decode(assetPath("samples/enterbutton.mp3"));
    ASSERT_FALSE(boom.samples.empty() || tick.samples.empty());
    EXPECT_LT(crossingsPerSecond(boom), 600.0);
    EXPECT_GT(crossingsPerSecond(tick), 1500.0);
}

TEST(Music, LoopsForAMinuteInStereoWithoutClipping) {
    Decoded d = decode(assetPath("music/space.mp3"));
    ASSERT_GT(d.samples.size(), 0u) << "music does not decode";
    EXPECT_EQ(d.rate, 44100);
    EXPECT_EQ(d.channels, 2);
    EXPECT_GE(d.seconds(), 60.0);
    EXPECT_LE(d.seconds(), 120.0);
    size_t n = d.samples.size();
    EXPECT_GT(rms(d.samples, 0, n), 0.04) << "too quiet";
    EXPECT_LT(peak(d.samples, 0, n), 0.98f) << "clips";
    // never a silent stretch: every ten seconds carries sound
    size_t block = size_t(10 * d.rate * d.channels);
    for (size_t from = 0; from + block <= n; from += block)
        EXPECT_GT(rms(d.samples, from, from + block), 0.02)
            << "quiet from " << from / (d.rate * 2) << " s";
    // the loop's end flows into its start: the last and first seconds are alike in loudness
    // and the very last samples are not silence cut off
    size_t second = size_t(d.rate * d.channels);
    // `head` spans 0.1 s to 1 s, skipping the very start, and `tail` is the final second.
    double head = rms(d.samples, second / 10, second), tail = rms(d.samples, n - second, n);
    EXPECT_GT(head / tail, 0.5);
    EXPECT_LT(head / tail, 2.0);
    // `second / 20` samples is the last 50 ms, which must still carry sound.
    EXPECT_GT(rms(d.samples, n - second / 20, n), 0.01) << "the loop fades out at its end";
    // no step where the last frame meets the first
    for (int ch = 0; ch < 2; ++ch)
        EXPECT_LT(std::fabs(d.samples[n - 2 + ch] - d.samples[ch]), 0.05f)
            << "seam in channel " << ch;
}

TEST(Music, ChannelsAreNotIdentical) {
    Decoded d = decode(assetPath("music/space.mp3"));
    ASSERT_EQ(d.channels, 2);
    double diff = 0;
    // Steps through the stereo frames, comparing each left sample with its right sample.
    for (size_t i = 0; i + 1 < d.samples.size(); i += 2)
        diff += std::fabs(d.samples[i] - d.samples[i + 1]);
    // The sum is averaged per frame, not per sample.
    EXPECT_GT(diff / (d.samples.size() / 2), 0.005) << "no stereo image";
}

} // namespace
