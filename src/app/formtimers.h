#pragma once
// The main window's timers, serviced by the game loop: the frame-rate label's refresh, the
// computer's pause before its cut, the text caret's blink; and the frames counted for the
// frame-rate label between two refreshes.
#include "engine/platform/timer.h"
#include "menu/gamesettings.h"

namespace vx {

// The intervals in milliseconds: the frame-rate label's refresh and the text caret's blink.
// The computer's pause is the settings' until they give theirs (kDefaultComputerPause).
constexpr int kFpsRefreshMs = 1000;
constexpr int kCaretBlinkMs = 400;

struct FormTimers {
    // The main window gives each timer its handler.
    FormTimers() {
        schedule.add(FPSTimer);
        schedule.add(IAtimer);
        schedule.add(EditcursorTimer);
    }
    // The service holds the timers by address.
    FormTimers(const FormTimers&) = delete;
    FormTimers& operator=(const FormTimers&) = delete;

    // The game loop reports each frame it drew.
    void frameDrawn() { ++framesSinceFpsTick; }
    // The frames per second since the last call (or the start), and the count starts again.
    double takeFrameRate(double now) {
        const double elapsed = now - lastFpsTime;
        const double fps = elapsed > 0 ? framesSinceFpsTick / elapsed : 0;
        framesSinceFpsTick = 0;
        lastFpsTime = now;
        return fps;
    }

    IntervalTimer FPSTimer{kFpsRefreshMs, {}};
    IntervalTimer IAtimer{kDefaultComputerPause, {}};
    IntervalTimer EditcursorTimer{kCaretBlinkMs, {}};
    TimerService schedule;
    long framesSinceFpsTick = 0;
    double lastFpsTime = 0;
};

} // namespace vx
