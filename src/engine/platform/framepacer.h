#pragma once
// Frames at the display's pace when the swap does not wait for it (vertical sync off): the
// loop sleeps until the next frame is due instead of drawing frames nobody sees.
#include <chrono>

namespace vx {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    // Refresh rate of the display, frames per second; 0 or less when unknown (60 is used).
    void setRate(double framesPerSecond);
    double period() const { return period_; }
    // Sleeps until the next frame is due.
    void wait();
    // When a frame finished at `now` may go, the one before having gone at `due` (the clock's
    // epoch for none): one period after it, or at once when it is more than a period late.
    static Clock::time_point nextDue(Clock::time_point due, Clock::time_point now, double period);

  private:
    double period_ = 1.0 / 60;
    Clock::time_point due_{};
};

} // namespace vx
