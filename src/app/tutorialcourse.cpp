#include "app/tutorialcourse.h"

namespace vx {

namespace {

// Each board is small and laid out flat enough to read at a glance; the planets stand about a
// link's length apart, as on a generated board.

// Four planets in a ring: every cut leaves each planet a link, so no cut captures.
constexpr const char* kRingOfFour = R"(4
0 1
1 2
2 3
3 0
# planet 0 -6 -5 0
# planet 1 6 -5 1
# planet 2 6 5 0
# planet 3 -6 5 -1
)";

// A triangle with a fourth planet hanging from it by one link: cutting that link captures it.
constexpr const char* kOneLastLink = R"(4
0 1
1 2
2 0
0 3
# planet 0 -2 0 0
# planet 1 6 6 1
# planet 2 6 -6 -1
# planet 3 -11 0 0
)";

// A triangle and, apart from it, two planets linked only to each other.
constexpr const char* kLonePair = R"(5
0 1
1 2
2 0
3 4
# planet 0 -10 -5 0
# planet 1 -2 -5 1
# planet 2 -6 4 -1
# planet 3 5 -2 0
# planet 4 11 4 0
)";

// A ring of four with a fifth planet on one link: the person captures it, the computer answers.
constexpr const char* kRingWithLeaf = R"(5
0 1
1 2
2 3
3 0
0 4
# planet 0 -3 -4 0
# planet 1 7 -4 1
# planet 2 7 6 0
# planet 3 -3 6 -1
# planet 4 -12 -9 0
)";

// A ring of five: each planet has two links, so any cut leaves a planet with one.
constexpr const char* kRingOfFive = R"(5
0 1
1 2
2 3
3 4
4 0
# planet 0 0 8 0
# planet 1 8 2 1
# planet 2 5 -7 0
# planet 3 -5 -7 -1
# planet 4 -8 2 0
)";

// A ring of six with a chord: room for a hint, a cut and its take-back.
constexpr const char* kRingWithChord = R"(6
0 1
1 2
2 3
3 4
4 5
5 0
0 3
# planet 0 -9 0 0
# planet 1 -4 8 1
# planet 2 5 8 0
# planet 3 10 0 -1
# planet 4 5 -8 0
# planet 5 -4 -8 1
)";

// The last step's game: a new board of this many planets against the beginner.
constexpr int kBeginnerGamePlanets = 8;

} // namespace

LessonBoard lessonBoard(LessonStep step) {
    switch (step) {
    case LessonStep::cut: return {kRingOfFour, false};
    case LessonStep::capture: return {kOneLastLink, false};
    case LessonStep::doubleCapture: return {kLonePair, false};
    // The easy computer always takes the biggest capture there is: the lessons of the turn
    // and of the careless cut show every time.
    case LessonStep::turnPasses: return {kRingWithLeaf, true, ComputerLevel::easy};
    case LessonStep::carelessCut: return {kRingOfFive, true, ComputerLevel::easy};
    case LessonStep::hint:
    case LessonStep::takeBack: return {kRingWithChord, true, ComputerLevel::easy};
    case LessonStep::beginnerGame:
        return {nullptr, true, ComputerLevel::beginner, kBeginnerGamePlanets};
    case LessonStep::over: break;
    }
    return {};
}

MatchSetup lessonSetup(LessonStep step) {
    const LessonBoard board = lessonBoard(step);
    MatchSetup setup;
    setup.planetCount = board.planets > 0 ? board.planets : kDefaultPlanetCount;
    setup.seats[0] = Seat{SeatKind::person, ComputerLevel::normal};
    // Without the computer the second seat is a person who never cuts: the step ends with
    // the learner's cut.
    setup.seats[1] = board.computerAnswers ? Seat{SeatKind::computer, board.level}
                                           : Seat{SeatKind::person, ComputerLevel::normal};
    return setup;
}

const char* TutorialCourse::name(LessonStep step) {
    switch (step) {
    case LessonStep::cut: return "cut";
    case LessonStep::capture: return "capture";
    case LessonStep::doubleCapture: return "double capture";
    case LessonStep::turnPasses: return "turn passes";
    case LessonStep::carelessCut: return "careless cut";
    case LessonStep::hint: return "hint";
    case LessonStep::takeBack: return "take-back";
    case LessonStep::beginnerGame: return "beginner game";
    case LessonStep::over: return "over";
    }
    return "over";
}

LessonAction TutorialCourse::begin() { return startStep(LessonStep::cut); }

LessonAction TutorialCourse::startStep(LessonStep step) {
    step_ = step;
    phase_ = LessonPhase::task;
    retrying_ = false;
    personCut_ = false;
    return step == LessonStep::over ? LessonAction::showText : LessonAction::loadBoard;
}

LessonAction TutorialCourse::finishStep() {
    phase_ = LessonPhase::done;
    retrying_ = false;
    return LessonAction::showText;
}

LessonAction TutorialCourse::heard(const MatchEvent& event) {
    if (!running() || phase_ != LessonPhase::task)
        return LessonAction::nothing;
    const bool personCut = event.kind == MatchEventKind::cut && event.seat == 0;
    const bool computerCut = event.kind == MatchEventKind::cut && event.seat == 1;
    switch (step_) {
    case LessonStep::cut:
        return personCut ? finishStep() : LessonAction::nothing;
    case LessonStep::capture:
    case LessonStep::doubleCapture: {
        if (!personCut)
            return LessonAction::nothing;
        const int wanted = step_ == LessonStep::capture ? 1 : 2;
        if (event.captured >= wanted)
            return finishStep();
        retrying_ = true;
        return LessonAction::takeBackCut;
    }
    case LessonStep::turnPasses:
        // The computer's answer after the person's cut, whatever that cut took.
        if (personCut)
            personCut_ = true;
        return computerCut && personCut_ ? finishStep() : LessonAction::nothing;
    case LessonStep::carelessCut:
        if (personCut)
            personCut_ = true;
        return computerCut && personCut_ && event.captured > 0 ? finishStep()
                                                               : LessonAction::nothing;
    case LessonStep::hint:
        // Straight on to the take-back, on the same board.
        if (event.kind == MatchEventKind::hint) {
            step_ = LessonStep::takeBack;
            return LessonAction::showText;
        }
        return LessonAction::nothing;
    case LessonStep::takeBack:
        return event.kind == MatchEventKind::takeBack ? finishStep() : LessonAction::nothing;
    case LessonStep::beginnerGame:
    case LessonStep::over: break;
    }
    return LessonAction::nothing;
}

LessonAction TutorialCourse::gameOver() {
    if (step_ != LessonStep::beginnerGame || phase_ != LessonPhase::task)
        return LessonAction::nothing;
    return finishStep();
}

LessonAction TutorialCourse::skip() {
    if (!running())
        return LessonAction::nothing;
    // The hint and the take-back share a board: skipping the hint goes on to the take-back on it.
    if (step_ == LessonStep::hint && phase_ == LessonPhase::task) {
        step_ = LessonStep::takeBack;
        retrying_ = false;
        return LessonAction::showText;
    }
    if (step_ == LessonStep::beginnerGame) {
        step_ = LessonStep::over;
        return LessonAction::showText;
    }
    return startStep(static_cast<LessonStep>(static_cast<int>(step_) + 1));
}

void TutorialCourse::leave() {
    step_ = LessonStep::over;
    phase_ = LessonPhase::task;
    retrying_ = false;
}

TextId TutorialCourse::text() const {
    const bool done = phase_ == LessonPhase::done;
    switch (step_) {
    case LessonStep::cut: return done ? TextId::lessonCutDone : TextId::lessonCut;
    case LessonStep::capture:
        return done ? TextId::lessonCaptureDone
                    : retrying_ ? TextId::lessonCaptureRetry : TextId::lessonCapture;
    case LessonStep::doubleCapture:
        return done ? TextId::lessonDoubleCaptureDone
                    : retrying_ ? TextId::lessonDoubleCaptureRetry : TextId::lessonDoubleCapture;
    case LessonStep::turnPasses:
        return done ? TextId::lessonTurnPassesDone : TextId::lessonTurnPasses;
    case LessonStep::carelessCut:
        return done ? TextId::lessonCarelessCutDone : TextId::lessonCarelessCut;
    case LessonStep::hint: return TextId::lessonHint;
    case LessonStep::takeBack: return done ? TextId::lessonTakeBackDone : TextId::lessonTakeBack;
    case LessonStep::beginnerGame:
        return done ? TextId::lessonOver : TextId::lessonBeginnerGame;
    case LessonStep::over: break;
    }
    return TextId::lessonOver;
}

} // namespace vx
