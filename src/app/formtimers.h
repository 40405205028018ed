#pragma once
// The main window's timers, serviced by the game loop: the frame-rate label's refresh, the
// computer's pause before its cut, the text caret's blink; and the frames counted for the
// frame-rate label between two refreshes.
#include <functional>

#include "engine/platform/timer.h"
#include "menu/gamesettings.h"

namespace vx {

// The intervals in milliseconds: the frame-rate label's refresh and the text caret's blink.
// The computer's pause is the settings' until they give theirs (kDefaultComputerPause).
constexpr int kFpsRefreshMs = 1000;
constexpr int kCaretBlinkMs = 400;

class FormTimers {
  public:
    FormTimers() {
        schedule_.add(frameRateTimer_);
        schedule_.add(computerTimer_);
        schedule_.add(caretTimer_);
    }
    // The service holds the timers by address.
    FormTimers(const FormTimers&) = delete;
    FormTimers& operator=(const FormTimers&) = delete;

    // What each timer does when it fires; the main window says.
    void setHandlers(std::function<void()> frameRate, std::function<void()> computer,
                     std::function<void()> caret) {
        frameRateTimer_.onTimer = std::move(frameRate);
        computerTimer_.onTimer = std::move(computer);
        caretTimer_.onTimer = std::move(caret);
    }
    // The frame-rate label's and the caret's timers run from now on.
    void start(double now) {
        frameRateTimer_.setEnabled(true, now);
        caretTimer_.setEnabled(true, now);
    }
    // Arms or stops the timer that paces the computer's cut; arming it notes when.
    void armComputer(bool on, double now) {
        if (on && !computerTimer_.enabled())
            computerArmedAt_ = now;
        computerTimer_.setEnabled(on, now);
    }
    bool computerArmed() const { return computerTimer_.enabled(); }
    // When the computer's timer was last armed.
    double computerArmedAt() const { return computerArmedAt_; }
    // The computer's pause before its cut, in milliseconds.
    void setComputerPause(int ms, double now) { computerTimer_.setInterval(ms, now); }
    int computerPause() const { return computerTimer_.interval(); }

    // The game loop services the timers between frames.
    void service(double now) { schedule_.service(now); }
    // The game loop reports each frame it drew.
    void frameDrawn() { ++framesSinceFpsTick_; }
    // The frames per second since the last call (or the start), and the count starts again.
    double takeFrameRate(double now) {
        const double elapsed = now - lastFpsTime_;
        const double fps = elapsed > 0 ? framesSinceFpsTick_ / elapsed : 0;
        framesSinceFpsTick_ = 0;
        lastFpsTime_ = now;
        return fps;
    }

  private:
    IntervalTimer frameRateTimer_{kFpsRefreshMs, {}};
    IntervalTimer computerTimer_{kDefaultComputerPause, {}};
    IntervalTimer caretTimer_{kCaretBlinkMs, {}};
    TimerService schedule_;
    double computerArmedAt_ = 0;
    long framesSinceFpsTick_ = 0;
    double lastFpsTime_ = 0;
};

} // namespace vx
