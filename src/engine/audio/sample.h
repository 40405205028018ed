#pragma once
// One decoded sound held in memory by the audio device, ready to be played by any number of
// voices. It keeps the rate it was recorded at.
#include <cstdint>
#include <memory>
#include <string>

namespace vx {

class Sample {
  public:
    // Decodes the whole file into a mono buffer; null when the file cannot be read or the
    // device refuses the buffer. Needs the sound manager's device to be open.
    static std::unique_ptr<Sample> load(const std::string& name, const std::string& path);
    ~Sample();
    Sample(const Sample&) = delete;
    Sample& operator=(const Sample&) = delete;

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    std::int64_t frames() const { return frames_; }
    double duration() const { return sampleRate_ > 0 ? double(frames_) / sampleRate_ : 0.0; }
    unsigned buffer() const { return buffer_; }

  private:
    Sample(std::string name, unsigned buffer, int sampleRate, std::int64_t frames);

    std::string name_;
    unsigned buffer_ = 0;
    int sampleRate_ = 0;
    std::int64_t frames_ = 0;
};

} // namespace vx
