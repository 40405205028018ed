/*
 * Keeps window bounds in memory and counts each actual change in moves.
 */
#include "engine/platform/memorywindowframe.h"

namespace vx {

void MemoryWindowFrame::setBounds(const Bounds& b) {
    if (b == bounds_)
        return;
    bounds_ = b;
    ++moves;
}

} // namespace vx
