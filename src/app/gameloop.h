#pragma once
// The program: open the window, build the main window object, run the frame clock until the
// window closes. The loop goes in four labelled steps: Initialization (the window, the
// renderer, the main window object), Update (input, timers, the frame step), Draw, Shutdown.
#include <cstdio>
#include <string>

#include "app/frameguard.h"
#include "engine/platform/clock.h"
#include "engine/platform/event.h"
#include "engine/platform/framepacer.h"

namespace vx {

class Scene;
class ScriptedPad;
class TForm1;

// What the frame loop reads input from and draws on: the game's window and renderer, or a
// stand-in in a test.
class FrameSurface {
  public:
    virtual ~FrameSurface() = default;
    // The next event from the window; false when none is waiting.
    virtual bool poll(Event& e) = 0;
    // Waits up to `seconds` for input; true when some arrived.
    virtual bool waitForEvent(double seconds) = 0;
    // What the view should do: anti-aliasing mode, vertical sync, the window's title.
    virtual void applyView(int antiAliasing, bool vsync, const std::string& title) = 0;
    // Draws the scene and shows it; false when the picture on screen was already the scene's
    // and nothing was drawn.
    virtual bool draw(Scene& scene) = 0;
    // Whether showing a frame waits for the display (vertical sync in effect).
    virtual bool swapWaitsForDisplay() const = 0;
    virtual double refreshRate() const = 0;
};

class GameLoop {
  public:
    // Failed checks are reported on `errors`.
    GameLoop(TForm1& form, FrameSurface& surface, std::FILE* errors = stderr);

    // Update: the pad's commands, the window's events, the timers, then the frame step. Each
    // event and the frame step run guarded: a failed check abandons only that one. Returns
    // whether input arrived.
    bool update(ScriptedPad* pad);
    // Draw: the scene on the surface, then the frame's pace.
    void draw(bool input);
    // Frames until the window closes, or `frameLimit` frames when above 0.
    void run(long frameLimit, ScriptedPad* pad = nullptr);

    const FrameGuard& guard() const { return guard_; }

  private:
    TForm1& form_;
    FrameSurface& surface_;
    FrameGuard guard_;
    FramePacer pacer_;
    Clock clock_;
};

// Returns the process exit status.
int runGame(int argc, const char* const* argv);

} // namespace vx
