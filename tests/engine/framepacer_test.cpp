// Frames at the display's pace without vertical sync: when each frame may go.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/platform/framepacer.h"

namespace vx {
namespace {

using Clock = FramePacer::Clock;
using namespace std::chrono_literals;

TEST(FramePacer, FramesGoOnePeriodApartWithoutDriftOrBursts) {
    const double period = 1.0 / 60;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
    const Clock::time_point t0 = Clock::time_point{} + 1000s;
    struct Case {
        const char* name;
        Clock::time_point due, now, expected;
    } cases[] = {
        {"the first frame goes at once", Clock::time_point{}, t0, t0},
        {"an early frame waits for its turn", t0, t0 + 2ms, t0 + step},
        {"turns stay on the grid, not on when the frame ended", t0 + step, t0 + step + 9ms,
         t0 + 2 * step},
        {"a little late: the next turn is in the past, no wait", t0, t0 + step + 3ms, t0 + step},
        {"more than a period late: the count starts anew", t0, t0 + 3 * step, t0 + 3 * step},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FramePacer::nextDue(c.due, c.now, period), c.expected) << c.name;
}

TEST(FramePacer, UnknownRateIsSixtyFramesASecond) {
    FramePacer pacer;
    for (double rate : {0.0, -1.0}) {
        pacer.setRate(rate);
        EXPECT_DOUBLE_EQ(pacer.period(), 1.0 / 60) << rate;
    }
    pacer.setRate(144);
    EXPECT_DOUBLE_EQ(pacer.period(), 1.0 / 144);
}

} // namespace
} // namespace vx
