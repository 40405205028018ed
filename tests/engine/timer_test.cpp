// Interval timers serviced by the loop.
#include <gtest/gtest.h>

#include "engine/platform/timer.h"

namespace vx {
namespace {

TEST(IntervalTimer, FiresOnceAWholeIntervalHasPassedSinceEnabling) {
    int fired = 0;
    // The interval is in milliseconds and the times are in seconds: 400 enabled at 10.0 is due at
    // 10.4.
    IntervalTimer t(400, [&] { ++fired; });
    t.setEnabled(true, 10.0);
    EXPECT_FALSE(t.service(10.399));
    EXPECT_TRUE(t.service(10.4));
    EXPECT_EQ(fired, 1);
    // Next one counts from the firing.
    EXPECT_FALSE(t.service(10.7));
    EXPECT_TRUE(t.service(10.8));
    EXPECT_EQ(fired, 2);
}

// At 100 ms, a first service 5 s late fires once, and the next is then due at 5.1, so the second
// call at 5.0 does not fire.
TEST(IntervalTimer, MissedTicksAreNotMadeUp) {
    int fired = 0;
    IntervalTimer t(100, [&] { ++fired; });
    t.setEnabled(true, 0);
    t.service(5.0);
    t.service(5.0);
    EXPECT_EQ(fired, 1);
}

// A timer is built disabled, and a zero interval never fires, even 1000 s after being enabled.
TEST(IntervalTimer, DisabledOrZeroIntervalNeverFires) {
    int fired = 0;
    IntervalTimer off(100, [&] { ++fired; });
    off.service(100);
    IntervalTimer zero(0, [&] { ++fired; });
    zero.setEnabled(true, 0);
    zero.service(0);
    zero.service(1000);
    EXPECT_EQ(fired, 0);
}

// Disabling and re-enabling at 0.9 moves the next firing to 1.9; setInterval at 3.0 restarts the
// count, so 200 ms is due at 3.2.
TEST(IntervalTimer, ReEnablingAndNewIntervalsRestartTheCount) {
    int fired = 0;
    IntervalTimer t(1000, [&] { ++fired; });
    t.setEnabled(true, 0);
    t.setEnabled(false, 0.9);
    t.setEnabled(true, 0.9);
    EXPECT_FALSE(t.service(1.5));
    EXPECT_TRUE(t.service(1.9));
    // Enabling an enabled timer keeps its count.
    t.setEnabled(true, 2.5);
    EXPECT_TRUE(t.service(2.9));
    t.setInterval(200, 3.0);
    EXPECT_FALSE(t.service(3.1));
    EXPECT_TRUE(t.service(3.2));
    EXPECT_EQ(fired, 3);
}

// Both timers are due at 0.1 and fire in the order they were added (b, then a), not the order they
// were enabled.
TEST(TimerService, ServicesEveryTimerInTheOrderAdded) {
    std::string order;
    IntervalTimer a(100, [&] { order += 'a'; });
    IntervalTimer b(100, [&] { order += 'b'; });
    TimerService service;
    service.add(b);
    service.add(a);
    a.setEnabled(true, 0);
    b.setEnabled(true, 0);
    service.service(0.05);
    service.service(0.1);
    EXPECT_EQ(order, "ba");
}

} // namespace
} // namespace vx
