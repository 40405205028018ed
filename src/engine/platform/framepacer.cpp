#include "engine/platform/framepacer.h"

#include <thread>

namespace vx {

void FramePacer::setRate(double framesPerSecond) {
    period_ = 1.0 / (framesPerSecond > 0 ? framesPerSecond : 60.0);
}

FramePacer::Clock::time_point FramePacer::nextDue(Clock::time_point due, Clock::time_point now,
                                                  double period) {
    if (due == Clock::time_point{})
        return now;
    auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
    Clock::time_point next = due + step;
    // A frame more than a period late starts the count anew rather than earning a burst of
    // frames to catch up.
    if (next + step < now)
        return now;
    return next;
}

void FramePacer::wait() {
    Clock::time_point now = Clock::now();
    due_ = nextDue(due_, now, period_);
    // A sleep, not a spin: the processor is free until the frame is due.
    if (due_ > now)
        std::this_thread::sleep_until(due_);
}

} // namespace vx
