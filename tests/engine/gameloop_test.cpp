// The frame loop goes on after a failed check: the event handler or frame step that failed is
// abandoned, the failure is reported once on the error stream, and the next frame is drawn.
#include <cstdio>
#include <chrono>
#include <deque>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "app/gameloop.h"
#include "core/assertion.h"
#include "engine/gui/root.h"
#include "formfixture.h"

namespace vx {
namespace {

using testing::FormFixture;

// A surface that hands out queued events, one batch a frame, and counts the frames drawn.
class RecordingSurface : public FrameSurface {
  public:
    std::deque<std::deque<Event>> framesOfEvents;
    int framesDrawn = 0;
    // What draw answers: false for a frame that would show the picture already on screen.
    bool pictureChanges = true;

    bool poll(Event& e) override {
        if (framesOfEvents.empty() || framesOfEvents.front().empty())
            return false;
        e = framesOfEvents.front().front();
        framesOfEvents.front().pop_front();
        return true;
    }
    bool waitForEvent(double) override { return false; }
    void applyView(int, bool, const std::string&) override {}
    bool draw(Scene&) override {
        ++framesDrawn;
        // The next frame's events come after this frame is drawn.
        if (!framesOfEvents.empty())
            framesOfEvents.pop_front();
        return pictureChanges;
    }
    bool swapWaitsForDisplay() const override { return true; }
    double refreshRate() const override { return 60; }
};

// A control whose key handler finds its invariant broken.
class BrokenControl : public GuiControl {
  public:
    using GuiControl::GuiControl;
    int keysSeen = 0;
    int failingLine = 0;
    void keyDown(int) override {
        ++keysSeen;
        failingLine = __LINE__ + 1;
        check(false, "keyDown");
    }
};

Event keyDown(int key) {
    Event e;
    e.type = EventType::KeyDown;
    e.key = key;
    return e;
}

std::string readAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += static_cast<char>(c);
    return text;
}

TEST(GameLoopFailedCheck, HandlerFailsAndTheGameGoesOn) {
    FormFixture f;
    auto& broken = f.form->world.controls().add<BrokenControl>("broken");
    f.form->world.controls().setFocus(&broken);
    RecordingSurface surface;
    // The same failure in two frames, then a key after it in the same frame as the second.
    surface.framesOfEvents = {{keyDown('a')}, {keyDown('b'), keyDown('c')}, {}, {}};
    std::FILE* errors = std::tmpfile();
    ASSERT_NE(errors, nullptr);
    GameLoop loop(*f.form, surface, errors);
    loop.run(4);

    EXPECT_EQ(surface.framesDrawn, 4);
    // Each key reached the handler: a failure abandons one event, not the frame's others.
    EXPECT_EQ(broken.keysSeen, 3);
    EXPECT_EQ(loop.guard().failures(), 3);
    EXPECT_EQ(readAll(errors), "vortalix3d: Echec de l'assert (tests/engine/gameloop_test.cpp:" +
                                   std::to_string(broken.failingLine) + ", keyDown)\n");
    std::fclose(errors);
}

TEST(GameLoopFailedCheck, FrameStepFailsAndTheNextFrameIsDrawn) {
    FormFixture f;
    int steps = 0;
    int failingLine = 0;
    // The first frame step breaks inside the scene's progress; the later ones do not.
    f.form->world.scene().root.add<Node>("brokenstep").onProgress = [&steps, &failingLine](double, double) {
        failingLine = __LINE__ + 2;
        if (++steps == 1)
            check(false, "progress");
    };
    RecordingSurface surface;
    std::FILE* errors = std::tmpfile();
    ASSERT_NE(errors, nullptr);
    GameLoop loop(*f.form, surface, errors);
    loop.run(3);

    EXPECT_EQ(surface.framesDrawn, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(loop.guard().failures(), 1);
    EXPECT_EQ(readAll(errors), "vortalix3d: Echec de l'assert (tests/engine/gameloop_test.cpp:" +
                                   std::to_string(failingLine) + ", progress)\n");
    // The frame steps after the failure ran whole: the clock of the last one reached the form.
    EXPECT_GT(f.form->now(), 0);
    std::fclose(errors);
}

// With vertical sync the swap holds the loop to the display's pace; a frame not drawn has no
// swap, and the loop must not spin through such frames: each still waits its period.
TEST(GameLoopPace, FramesNotDrawnStillKeepTheDisplaysPace) {
    FormFixture f;
    RecordingSurface surface;
    surface.pictureChanges = false;
    GameLoop loop(*f.form, surface);
    const auto start = std::chrono::steady_clock::now();
    loop.run(7);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(surface.framesDrawn, 7);
    // Seven frames at sixty a second: at least six periods between them, however fast the
    // machine.
    EXPECT_GE(seconds, 6.0 / 60 - 1e-3);
}

// A failure other than a failed check is not the guard's to swallow.
TEST(GameLoopFailedCheck, OtherExceptionsStillEndTheLoop) {
    std::FILE* errors = std::tmpfile();
    ASSERT_NE(errors, nullptr);
    FrameGuard guard(errors);
    EXPECT_THROW(guard.run([] { throw std::runtime_error("not a check"); }), std::runtime_error);
    EXPECT_EQ(guard.failures(), 0);
    EXPECT_EQ(readAll(errors), "");
    std::fclose(errors);
}

} // namespace
} // namespace vx
