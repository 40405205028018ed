/*
 * Writes sine-tone sound files through libsndfile and reads sound files back as one mono float
 * track, which the measuring methods scan by time. writeTone puts the same sample on every channel
 * of an interleaved buffer and writes it in one call. readRecording reads blocks of 4096 frames
 * and averages the channels of each frame. Recording's methods turn seconds into sample indices
 * with sampleRate, so their answers only mean something once readRecording has filled both fields.
 * TempDir gives each instance its own directory, named after the process and a counter, and
 * removes it when destroyed.
 */
#include "tonefiles.h"

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unistd.h>

namespace vx::testing {

bool writeTone(const std::filesystem::path& path, const Tone& tone) {
    SF_INFO info{};
    info.samplerate = tone.sampleRate;
    info.channels = tone.channels;
    // WAV is written as 16-bit PCM; any other format value is written as MPEG Layer III.
    info.format = tone.format == ToneFormat::Wav ? (SF_FORMAT_WAV | SF_FORMAT_PCM_16)
                                                 : (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        return false;
    // The frame count is truncated: 0.15 s at 44100 Hz gives 6615 frames.
    const auto frames = static_cast<sf_count_t>(tone.seconds * tone.sampleRate);
    std::vector<float> data(static_cast<std::size_t>(frames * tone.channels));
    // Phase step per frame in radians: 440 Hz at 44100 Hz gives about 0.0627, so one period spans
    // about 100 frames.
    const double step = 2.0 * M_PI * tone.pitchHz / tone.sampleRate;
    for (sf_count_t f = 0; f < frames; ++f) {
        float value = static_cast<float>(tone.amplitude * std::sin(step * double(f)));
        // Frame f, channel c sits at f * channels + c, the interleaved order libsndfile expects.
        for (int c = 0; c < tone.channels; ++c)
            data[static_cast<std::size_t>(f * tone.channels + c)] = value;
    }
    // The file is closed before the count is compared, so a short write still releases the handle.
    sf_count_t written = sf_writef_float(file, data.data(), frames);
    sf_close(file);
    return written == frames;
}

float Recording::peak(double from, double to) const {
    float best = 0.0f;
    // Negative times clamp to 0 and times past the end cut to the sample count, so an inverted or
    // out-of-range span runs no loop and gives 0.
    auto first = static_cast<std::size_t>(std::max(0.0, from) * sampleRate);
    auto last = std::min(samples.size(), static_cast<std::size_t>(std::max(0.0, to) * sampleRate));
    for (std::size_t i = first; i < last; ++i)
        best = std::max(best, std::fabs(samples[i]));
    return best;
}

float Recording::rms(double from, double to) const {
    auto first = static_cast<std::size_t>(std::max(0.0, from) * sampleRate);
    auto last = std::min(samples.size(), static_cast<std::size_t>(std::max(0.0, to) * sampleRate));
    // An empty span returns 0 instead of dividing by zero.
    if (last <= first)
        return 0.0f;
    // Squares add up in double so precision holds over tens of thousands of samples.
    double sum = 0.0;
    for (std::size_t i = first; i < last; ++i)
        sum += double(samples[i]) * samples[i];
    return static_cast<float>(std::sqrt(sum / double(last - first)));
}

float Recording::quietestWindow(double from, double to, double window) const {
    // Starts above any reachable RMS so the first window wins; if no whole window fits in [from,
    // to), this value comes back unchanged.
    float quietest = 1e9f;
    // A partial window at the end is skipped: 0.1 to 1.3 s in 0.02 s steps gives about 60 windows,
    // the exact count depending on rounding in the repeated additions.
    for (double t = from; t + window <= to; t += window)
        quietest = std::min(quietest, rms(t, t + window));
    return quietest;
}

double Recording::firstSound(float threshold) const {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::fabs(samples[i]) > threshold)
            return double(i) / sampleRate;
    }
    return -1.0;
}

double Recording::lastSound(float threshold) const {
    // `i-- > 0` counts down from size - 1 to 0 without wrapping the unsigned index, and an empty
    // recording skips the loop.
    for (std::size_t i = samples.size(); i-- > 0;) {
        // The time is where the last loud sample starts, not where it ends.
        if (std::fabs(samples[i]) > threshold)
            return double(i) / sampleRate;
    }
    return -1.0;
}

std::vector<std::pair<double, double>> Recording::bursts(float threshold, double gap) const {
    std::vector<std::pair<double, double>> found;
    // The gap in samples: 0.05 s at 44100 Hz is 2205.
    const std::size_t quiet = static_cast<std::size_t>(gap * sampleRate);
    std::size_t start = 0, last = 0;
    bool open = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Quiet samples count only through the distance between loud ones.
        if (std::fabs(samples[i]) <= threshold) continue;
        // With quiet = 2205, loud samples at 100 and 2400 (2300 apart) split into two bursts,
        // while 100 and 2300 stay in one.
        if (open && i - last > quiet) {
            // The end is exclusive: one sample past the last loud one.
            found.emplace_back(double(start) / sampleRate, double(last + 1) / sampleRate);
            open = false;
        }
        if (!open) start = i;
        open = true;
        last = i;
    }
    // Closes the burst still open when the samples run out.
    if (open) found.emplace_back(double(start) / sampleRate, double(last + 1) / sampleRate);
    return found;
}

Recording readRecording(const std::filesystem::path& path) {
    Recording recording;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    // A file that cannot be opened gives sampleRate 0 and no samples, so seconds() returns 0.
    if (!file)
        return recording;
    recording.sampleRate = info.samplerate;
    std::vector<float> frame(static_cast<std::size_t>(info.channels) * 4096);
    for (;;) {
        sf_count_t got = sf_readf_float(file, frame.data(), 4096);
        // Zero frames means end of file and ends the loop.
        if (got <= 0)
            break;
        for (sf_count_t f = 0; f < got; ++f) {
            float sum = 0.0f;
            for (int c = 0; c < info.channels; ++c)
                sum += frame[static_cast<std::size_t>(f * info.channels + c)];
            // A stereo frame (0.4, 0.2) becomes 0.3, so identical channels keep their level.
            recording.samples.push_back(sum / float(info.channels));
        }
    }
    sf_close(file);
    return recording;
}

TempDir::TempDir() {
    // The atomic counter gives each TempDir in the process a different name, even across threads;
    // the pid keeps concurrent processes apart.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("vx-audio-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace vx::testing
