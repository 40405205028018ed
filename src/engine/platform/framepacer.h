#pragma once
// Frames at the display's pace when the swap does not wait for it (vertical sync off): the
// loop sleeps until the next frame is due instead of drawing frames nobody sees. Once the view
// has been still for a while, frames slow down to a resting rate; input ends a resting wait at
// once, so the player's answer is never held back.
#include <chrono>
#include <functional>

namespace vx {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;
    // Frames per second while the view rests: a blinking caret and a slow fade still look
    // smooth, for a sixth of the drawing at sixty frames a second.
    static constexpr double restingRate = 10;
    // Seconds the view must stay still, with no input, before frames slow down: long enough
    // for every control's swell or fade started by the last input to end.
    static constexpr double stillBeforeRest = 2;

    // What the pacer reads the time with and waits by; a test hands in a clock of its own.
    struct Waits {
        std::function<Clock::time_point()> now = [] { return Clock::now(); };
        std::function<void(Clock::time_point)> sleepUntil;
        // Waits until the time or until input arrives, whichever comes first; true for input.
        // Empty: resting frames sleep like the others.
        std::function<bool(Clock::time_point)> untilInput;
    };

    FramePacer();
    explicit FramePacer(Waits waits);

    // Refresh rate of the display, frames per second; 0 or less when unknown (60 is used).
    void setRate(double framesPerSecond);
    // Seconds between frames at the display's rate.
    double period() const { return period_; }
    // The player acted or something moved on screen at `now`: frames go at the display's rate
    // until the view has been still for stillBeforeRest.
    void noteActivity(Clock::time_point now);
    void noteActivity() { noteActivity(waits_.now()); }
    // Whether frames go at the resting rate at `now`.
    bool resting(Clock::time_point now) const;
    bool resting() const { return resting(waits_.now()); }
    // Waits until the next frame is due.
    void wait();
    // When a frame finished at `now` may go, the one before having gone at `due` (the clock's
    // epoch for none): one period after it, or at once when it is more than a period late.
    static Clock::time_point nextDue(Clock::time_point due, Clock::time_point now, double period);

  private:
    Waits waits_;
    double period_ = 1.0 / 60;
    Clock::time_point due_{};
    // The last activity; the epoch (long ago) before any.
    Clock::time_point lastActivity_{};
};

} // namespace vx
