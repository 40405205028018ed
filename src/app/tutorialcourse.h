#pragma once
// The first game that teaches, as plain steps: which board each step is played on, what the
// player is asked to do, and how the step hears the match's events (a cut, a capture, a hint, a
// take-back) to know it is done. Nothing here knows the window: the tutorial part of the main
// window loads the boards, shows the texts and carries out what the course asks.
#include <string>

#include "ai/levels.h"
#include "match/matchcontroller.h"
#include "menu/textid.h"

namespace vx {

// The steps in their order; `over` once the last one is done or the player left.
enum class LessonStep {
    cut,
    capture,
    doubleCapture,
    turnPasses,
    carelessCut,
    hint,
    takeBack,
    beginnerGame,
    over,
};

inline constexpr int kLessonStepCount = 8;

// A step waits for the player's act (`task`), then says what it showed and waits for Next.
enum class LessonPhase { task, done };

// What a step is played on: a hand-made board (board text) against a second person who never
// moves, or against the computer at a level; the last step is a new board of `planets`.
struct LessonBoard {
    const char* text = nullptr;
    bool computerAnswers = false;
    ComputerLevel level = ComputerLevel::easy;
    int planets = 0;
};

// The board of a step: the same every time.
LessonBoard lessonBoard(LessonStep step);
// The game a step is played in: player 1 is the person who learns.
MatchSetup lessonSetup(LessonStep step);

// What the course asks of whoever shows it after it heard or was told something.
enum class LessonAction {
    nothing,
    // A new step began: put its board in place.
    loadBoard,
    // The cut did not do what the step asks: take it back and say so.
    takeBackCut,
    // The step is done (or the course over): show the new text.
    showText,
};

class TutorialCourse {
  public:
    // From the first step.
    LessonAction begin();
    // A cut, a hint or a take-back of the game the step is played on.
    LessonAction heard(const MatchEvent& event);
    // The step's game came to its end.
    LessonAction gameOver();
    // The Skip button or its key during a task, Next once the step is done: the next step.
    LessonAction skip();
    // The player leaves the course.
    void leave();

    LessonStep step() const { return step_; }
    LessonPhase phase() const { return phase_; }
    bool running() const { return step_ != LessonStep::over; }
    // The last cut was taken back because it did not do what the step asks.
    bool retrying() const { return retrying_; }
    // The step's number from 1, for "Step 2 of 8".
    int stepNumber() const { return static_cast<int>(step_) + 1; }
    // While a step is done the board holds still until Next: no cut, no light.
    bool holdsBoard() const { return running() && phase_ == LessonPhase::done; }
    // The text the panel shows now.
    TextId text() const;
    // The step's name for a report line ("capture", "double capture" ...).
    static const char* name(LessonStep step);

  private:
    LessonAction startStep(LessonStep step);
    LessonAction finishStep();

    LessonStep step_ = LessonStep::over;
    LessonPhase phase_ = LessonPhase::task;
    bool retrying_ = false;
    // In the steps the computer answers in: the person has cut since the step began.
    bool personCut_ = false;
};

} // namespace vx
