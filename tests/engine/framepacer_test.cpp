// Frames at the display's pace without vertical sync: when each frame may go, and the slower
// frames of a still view, on a clock of the test's own.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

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

// A clock that moves only when the pacer waits; input may be set to arrive at a given time.
struct FakeClock {
    Clock::time_point t = Clock::time_point{} + 1000s;
    std::optional<Clock::time_point> input;
    // Every wait's end, and whether input ended it.
    std::vector<Clock::duration> waited;

    FramePacer pacer(bool wakesOnInput = true) {
        FramePacer::Waits w;
        w.now = [this] { return t; };
        w.sleepUntil = [this](Clock::time_point until) {
            waited.push_back(until - t);
            t = until;
        };
        if (wakesOnInput)
            w.untilInput = [this](Clock::time_point until) {
                if (input && *input < until) {
                    waited.push_back(*input - t);
                    t = *input;
                    input.reset();
                    return true;
                }
                waited.push_back(until - t);
                t = until;
                return false;
            };
        return FramePacer(w);
    }
    // One frame that took `work` to draw, then the pacer's wait; the time the next one starts.
    Clock::time_point frame(FramePacer& p, Clock::duration work, bool active) {
        t += work;
        if (active)
            p.noteActivity();
        p.wait();
        return t;
    }
};

Clock::duration seconds(double s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

TEST(FramePacer, RestsOnlyOnceTheViewHasBeenStillLongEnough) {
    FakeClock c;
    FramePacer p = c.pacer();
    const Clock::time_point t0 = c.t;
    p.noteActivity(t0);
    struct Case {
        const char* name;
        double since;
        bool resting;
    } cases[] = {
        {"just after activity", 0, false},
        {"still, but not for long", FramePacer::stillBeforeRest * 0.99, false},
        {"still for exactly the delay", FramePacer::stillBeforeRest, true},
        {"still for a long time", 600, true},
    };
    for (const Case& k : cases)
        EXPECT_EQ(p.resting(t0 + seconds(k.since)), k.resting) << k.name;
    // Activity noted out of order does not move the last activity back.
    p.noteActivity(t0 - 5s);
    EXPECT_FALSE(p.resting(t0 + seconds(FramePacer::stillBeforeRest / 2)));
    // A pacer that never saw activity rests from the start.
    FakeClock fresh;
    EXPECT_TRUE(fresh.pacer().resting());
}

TEST(FramePacer, StillViewSlowsToTheRestingRateAndComesBackAtOnce) {
    FakeClock c;
    FramePacer p = c.pacer();
    p.setRate(50);
    const auto displayStep = seconds(1.0 / 50), restStep = seconds(1.0 / FramePacer::restingRate);
    const auto work = 3ms;
    // Moving: frames one display period apart.
    Clock::time_point last = c.frame(p, work, true);
    for (int i = 0; i < 5; ++i) {
        Clock::time_point next = c.frame(p, work, true);
        EXPECT_EQ(next - last, displayStep) << "active frame " << i;
        last = next;
    }
    // Still: display periods until the delay has passed, then resting periods.
    const Clock::time_point stillFrom = c.t;
    int displayFrames = 0;
    // (The pacer decides when the frame's work is done.)
    while (!p.resting(c.t + work)) {
        Clock::time_point next = c.frame(p, work, false);
        EXPECT_EQ(next - last, displayStep);
        last = next;
        ++displayFrames;
        ASSERT_LT(displayFrames, 1000) << "never came to rest";
    }
    EXPECT_GE(c.t - stillFrom, seconds(FramePacer::stillBeforeRest) - displayStep);
    for (int i = 0; i < 3; ++i) {
        Clock::time_point next = c.frame(p, work, false);
        EXPECT_EQ(next - last, restStep) << "resting frame " << i;
        last = next;
    }
    // Input in the middle of a resting wait ends it there...
    const Clock::time_point inputAt = last + work + 20ms;
    c.input = inputAt;
    EXPECT_EQ(c.frame(p, work, false), inputAt);
    // ...and the frame that answers it is followed by frames at the display's rate, counted
    // from the input rather than from the resting turn that was cut short.
    last = c.frame(p, work, true);
    EXPECT_EQ(last, inputAt + displayStep);
    EXPECT_EQ(c.frame(p, work, true) - last, displayStep);
}

TEST(FramePacer, WithoutAWayToHearInputRestingFramesSleep) {
    FakeClock c;
    FramePacer p = c.pacer(false);
    c.input = c.t + 10ms;
    Clock::time_point last = c.frame(p, 1ms, false);
    ASSERT_TRUE(p.resting());
    EXPECT_EQ(c.frame(p, 1ms, false) - last, seconds(1.0 / FramePacer::restingRate));
}

} // namespace
} // namespace vx
