#pragma once
// The high-resolution clock of the frame loop.
#include <chrono>

namespace vx {

class Clock {
  public:
    Clock() : start_(std::chrono::steady_clock::now()) {}
    // Seconds since the clock was made.
    double now() const;
    // Seconds since the previous call (or since the clock was made), no bounds.
    double tick();

  private:
    std::chrono::steady_clock::time_point start_;
    double last_ = 0;
};

void sleepMilliseconds(int ms);

} // namespace vx
