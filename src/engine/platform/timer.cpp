#include "engine/platform/timer.h"

namespace vx {

void IntervalTimer::setEnabled(bool on, double now) {
    if (on && !enabled_)
        deadline_ = now + interval_ / 1000.0;
    enabled_ = on;
}

void IntervalTimer::setInterval(int ms, double now) {
    interval_ = ms;
    deadline_ = now + interval_ / 1000.0;
}

bool IntervalTimer::service(double now) {
    if (!enabled_ || interval_ <= 0 || now < deadline_)
        return false;
    // Missed ticks are not made up: the next one is a whole interval after this one.
    deadline_ = now + interval_ / 1000.0;
    if (onTimer)
        onTimer();
    return true;
}

void TimerService::service(double now) {
    for (IntervalTimer* t : timers_)
        t->service(now);
}

} // namespace vx
