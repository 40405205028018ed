#pragma once
// Interval timers serviced by the main loop: a timer fires on the loop's thread, between
// frames, never on a thread of its own.
#include <functional>
#include <vector>

namespace vx {

class IntervalTimer {
  public:
    IntervalTimer() = default;
    IntervalTimer(int intervalMs, std::function<void()> onTimer)
        : onTimer(std::move(onTimer)), interval_(intervalMs) {}

    std::function<void()> onTimer;

    bool enabled() const { return enabled_; }
    int interval() const { return interval_; }
    // Starts counting a whole interval from now; an enabled timer is left as it is.
    void setEnabled(bool on, double now);
    // A new interval restarts the count of an enabled timer.
    void setInterval(int ms, double now);
    // Fires when the interval has elapsed since it was enabled or last fired. Interval 0 never
    // fires. Returns whether it fired.
    bool service(double now);

  private:
    bool enabled_ = false;
    int interval_ = 1000;
    double deadline_ = 0;
};

// The timers of one loop, serviced together in the order they were added.
class TimerService {
  public:
    void add(IntervalTimer& timer) { timers_.push_back(&timer); }
    void service(double now);

  private:
    std::vector<IntervalTimer*> timers_;
};

} // namespace vx
