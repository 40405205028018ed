/*
 * Measures seconds on the steady clock from the Clock's creation; tick returns the gap since the
 * previous tick.
 */
#include "engine/platform/clock.h"

#include <thread>

namespace vx {

double Clock::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double Clock::tick() {
    double t = now();
    double dt = t - last_;
    last_ = t;
    return dt;
}

void sleepMilliseconds(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace vx
