/*
 * Counts every failed operation, but prints and flushes a line only the first time a given unit
 * and place fail.
 */
#include "app/frameguard.h"

namespace vx {

void FrameGuard::report(const AssertFailure& failure) {
    ++failures_;
    if (!reported_.emplace(failure.unit(), failure.place()).second)
        return;
    std::fprintf(errors_, "vortalix3d: %s\n", failure.what());
    std::fflush(errors_);
}

} // namespace vx
