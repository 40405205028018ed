#include "engine/platform/framepacer.h"

#include <thread>

namespace vx {

FramePacer::FramePacer() : FramePacer(Waits{}) {}

FramePacer::FramePacer(Waits waits) : waits_(std::move(waits)) {
    if (!waits_.now)
        waits_.now = [] { return Clock::now(); };
    // A sleep, not a spin: the processor is free until the frame is due.
    if (!waits_.sleepUntil)
        waits_.sleepUntil = [](Clock::time_point t) { std::this_thread::sleep_until(t); };
}

void FramePacer::setRate(double framesPerSecond) {
    period_ = 1.0 / (framesPerSecond > 0 ? framesPerSecond : 60.0);
}

void FramePacer::noteActivity(Clock::time_point now) {
    if (now > lastActivity_)
        lastActivity_ = now;
}

bool FramePacer::resting(Clock::time_point now) const {
    return now - lastActivity_ >= std::chrono::duration<double>(stillBeforeRest);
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
    Clock::time_point now = waits_.now();
    const bool rest = resting(now);
    due_ = nextDue(due_, now, rest ? 1.0 / restingRate : period_);
    if (due_ <= now)
        return;
    if (rest && waits_.untilInput) {
        // Input cuts the rest short: its frame goes now, and the count of turns starts from it,
        // so the next frame comes a display period later rather than at the resting turn.
        if (waits_.untilInput(due_))
            due_ = waits_.now();
        return;
    }
    waits_.sleepUntil(due_);
}

} // namespace vx
