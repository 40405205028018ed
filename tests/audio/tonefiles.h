#pragma once
// Small sound files the audio tests write for themselves: plain tones of a known rate, length
// and loudness, and a reader for what a device wrote.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vx::testing {

enum class ToneFormat { Wav, Mp3 };

struct Tone {
    int sampleRate = 44100;
    int channels = 1;
    double seconds = 0.2;
    double pitchHz = 440.0;
    // Peak amplitude in [0, 1].
    double amplitude = 0.5;
    ToneFormat format = ToneFormat::Wav;
};

// Writes the tone; false when the file cannot be written.
bool writeTone(const std::filesystem::path& path, const Tone& tone);

// A sound file read back as mono floats (channels averaged).
struct Recording {
    int sampleRate = 0;
    std::vector<float> samples;

    // Largest absolute value between two times in seconds.
    float peak(double from, double to) const;
    // Root mean square between two times in seconds.
    float rms(double from, double to) const;
    // Smallest root mean square over consecutive windows of `window` seconds in [from, to).
    float quietestWindow(double from, double to, double window) const;
    // Time in seconds of the first and of the last sample louder than `threshold`; -1 when
    // there is none.
    double firstSound(float threshold) const;
    double lastSound(float threshold) const;
    // The stretches louder than `threshold`, as [start, end) in seconds, that are parted by at
    // least `gap` seconds at or under it: one voice after the other, wherever each fell.
    std::vector<std::pair<double, double>> bursts(float threshold, double gap) const;
    double seconds() const { return sampleRate ? double(samples.size()) / sampleRate : 0.0; }
};

Recording readRecording(const std::filesystem::path& path);

// A fresh directory under the system's temporary directory, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

} // namespace vx::testing
