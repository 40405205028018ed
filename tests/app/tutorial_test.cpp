// The first game that teaches: its boards hold what each step teaches, played by the rules and
// by the real computer, and the course goes on exactly on the events that show it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tutorialcourse.h"
#include "board/boardtext.h"
#include "core/random.h"
#include "match/headlesshost.h"

namespace vx {
namespace {

std::unique_ptr<Tgraphe> boardOf(LessonStep step) {
    const LessonBoard lesson = lessonBoard(step);
    EXPECT_NE(lesson.text, nullptr) << TutorialCourse::name(step);
    if (!lesson.text) return nullptr;
    BoardTextResult read = readBoardText(std::string(lesson.text));
    EXPECT_EQ(read.error, "") << TutorialCourse::name(step);
    return std::move(read.board);
}

// The planets each live link of the step's board captures when cut first, by the board's rules.
std::vector<int> capturesOfFirstCuts(LessonStep step) {
    std::vector<int> captures;
    const std::size_t links = boardOf(step)->listAretes.size();
    for (std::size_t k = 0; k < links; ++k) {
        auto board = boardOf(step);
        Tplayer player;
        board->cutArete(board->arete(static_cast<int>(k)), player);
        captures.push_back(player.score);
    }
    return captures;
}

int countOf(const std::vector<int>& v, int value) {
    return static_cast<int>(std::count(v.begin(), v.end(), value));
}

// A planet with exactly one live link: what a careless cut leaves to the opponent.
bool planetWithOneLink(const Tgraphe& board) {
    for (const auto& s : board.listSommets)
        if (s->degree == 1) return true;
    return false;
}

// The step's game as the tutorial starts it: the learner opens, on the step's board.
struct LessonGame {
    HeadlessHost host;
    MatchController match{host};
    explicit LessonGame(LessonStep step) {
        host.logging = false;
        EXPECT_TRUE(match.resumeGame(lessonSetup(step), 0, boardOf(step), {}));
    }
};

TEST(LessonBoards, EachStepsBoardHoldsWhatTheStepTeaches) {
    // Cutting a link: whatever link the learner cuts, nothing is captured yet.
    const std::vector<int> firstStep = capturesOfFirstCuts(LessonStep::cut);
    EXPECT_EQ(countOf(firstStep, 0), static_cast<int>(firstStep.size()));
    // A capture: a cut takes exactly one planet, and no cut takes two.
    const std::vector<int> capture = capturesOfFirstCuts(LessonStep::capture);
    EXPECT_GE(countOf(capture, 1), 1);
    EXPECT_EQ(countOf(capture, 2), 0);
    // A double capture: one cut takes two planets at once.
    EXPECT_GE(countOf(capturesOfFirstCuts(LessonStep::doubleCapture), 2), 1);
}

TEST(LessonBoards, TheLearnerOpensAndNoLessonBoardIsOverAtOnce) {
    for (LessonStep step : {LessonStep::cut, LessonStep::capture, LessonStep::doubleCapture,
                            LessonStep::turnPasses, LessonStep::carelessCut, LessonStep::hint}) {
        LessonGame game(step);
        EXPECT_TRUE(game.match.gameInProgress()) << TutorialCourse::name(step);
        EXPECT_EQ(game.match.currentSeat(), 0) << TutorialCourse::name(step);
        EXPECT_TRUE(game.match.personToMove()) << TutorialCourse::name(step);
    }
}

TEST(LessonBoards, AfterTheLearnersCaptureTheComputerAnswers) {
    const std::vector<int> captures = capturesOfFirstCuts(LessonStep::turnPasses);
    bool someCapture = false;
    for (std::size_t k = 0; k < captures.size(); ++k) {
        if (captures[k] == 0) continue;
        someCapture = true;
        LessonGame game(LessonStep::turnPasses);
        ASSERT_EQ(game.match.cut(0, static_cast<int>(k)), CutRefusal::none);
        EXPECT_EQ(game.match.score(0), 1);
        // The turn passed even so, and the computer has its cut to make.
        EXPECT_TRUE(game.match.computerToMove()) << "link " << k;
        EXPECT_TRUE(game.match.playPlannedCut()) << "link " << k;
        EXPECT_EQ(game.match.events().back().seat, 1);
    }
    EXPECT_TRUE(someCapture) << "the board of the turn's step has no capture to make";
}

TEST(LessonBoards, EveryCutOfTheCarelessStepHandsAPlanetToTheComputer) {
    const std::size_t links = boardOf(LessonStep::carelessCut)->listAretes.size();
    // The computer breaks ties at random: several draws.
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        for (std::size_t k = 0; k < links; ++k) {
            seedRandom(seed);
            LessonGame game(LessonStep::carelessCut);
            ASSERT_EQ(game.match.cut(0, static_cast<int>(k)), CutRefusal::none);
            EXPECT_EQ(game.match.score(0), 0) << "the careless cut itself captures nothing";
            EXPECT_TRUE(planetWithOneLink(*game.match.board())) << "link " << k;
            ASSERT_TRUE(game.match.playPlannedCut());
            EXPECT_GT(game.match.events().back().captured, 0)
                << "the computer did not take the planet left by cutting link " << k
                << ", seed " << seed;
        }
    }
}

TEST(LessonBoards, TheHintsBoardGivesAHintAndATakeBack) {
    LessonGame game(LessonStep::hint);
    TArete* hint = game.match.giveHint();
    ASSERT_NE(hint, nullptr);
    ASSERT_EQ(game.match.cut(0, hint->number), CutRefusal::none);
    EXPECT_TRUE(game.match.canTakeBack());
    EXPECT_TRUE(game.match.takeBack());
    EXPECT_EQ(game.match.events().back().kind, MatchEventKind::takeBack);
}

TEST(LessonBoards, TheLastStepIsAShortGameAgainstTheBeginner) {
    const MatchSetup setup = lessonSetup(LessonStep::beginnerGame);
    EXPECT_EQ(setup.seats[0].kind, SeatKind::person);
    EXPECT_EQ(setup.seats[1].kind, SeatKind::computer);
    EXPECT_EQ(setup.seats[1].level, ComputerLevel::beginner);
    EXPECT_LE(setup.planetCount, 10);
    EXPECT_GE(setup.planetCount, 4);
}

MatchEvent personCut(int captured) { return {MatchEventKind::cut, 0, 0, captured, 0}; }
MatchEvent computerCut(int captured) { return {MatchEventKind::cut, 1, 1, captured, 0}; }
MatchEvent hintEvent() { return {MatchEventKind::hint, 0, -1, 0, 0}; }
MatchEvent takeBackEvent() { return {MatchEventKind::takeBack, 0, -1, 0, 2}; }

// The course brought to the task of a step by skipping the ones before.
TutorialCourse courseAt(LessonStep step) {
    TutorialCourse course;
    course.begin();
    while (course.step() != step) course.skip();
    EXPECT_EQ(course.phase(), LessonPhase::task);
    return course;
}

// Each step: events that must not end it, then the one that does.
struct StepCase {
    LessonStep step;
    std::vector<MatchEvent> notYet;
    MatchEvent ends;
};

TEST(TutorialCourse, EachStepEndsOnTheEventThatShowsItAndOnNoOther) {
    const StepCase cases[] = {
        {LessonStep::cut, {computerCut(0), hintEvent()}, personCut(0)},
        {LessonStep::capture, {computerCut(1), hintEvent()}, personCut(1)},
        {LessonStep::doubleCapture, {computerCut(2)}, personCut(2)},
        // The computer's answer ends it only after the learner's cut.
        {LessonStep::turnPasses, {computerCut(0), personCut(1)}, computerCut(0)},
        // The computer must take a planet.
        {LessonStep::carelessCut, {computerCut(1), personCut(0), computerCut(0)}, computerCut(1)},
        {LessonStep::takeBack, {personCut(0), hintEvent(), computerCut(1)}, takeBackEvent()},
    };
    for (const StepCase& c : cases) {
        TutorialCourse course = courseAt(c.step);
        for (const MatchEvent& e : c.notYet) {
            course.heard(e);
            EXPECT_EQ(course.phase(), LessonPhase::task) << TutorialCourse::name(c.step);
            EXPECT_FALSE(course.holdsBoard());
        }
        EXPECT_EQ(course.heard(c.ends), LessonAction::showText) << TutorialCourse::name(c.step);
        EXPECT_EQ(course.step(), c.step);
        EXPECT_EQ(course.phase(), LessonPhase::done) << TutorialCourse::name(c.step);
        EXPECT_TRUE(course.holdsBoard());
        // Once done, the board holds and nothing more is heard until Next.
        EXPECT_EQ(course.heard(c.ends), LessonAction::nothing);
    }
}

TEST(TutorialCourse, ACutThatMissesTheCaptureIsTakenBackAndTriedAgain) {
    const std::pair<LessonStep, std::vector<int>> misses[] = {
        {LessonStep::capture, {0}}, {LessonStep::doubleCapture, {0, 1}}};
    for (const auto& [step, captured] : misses) {
        for (int n : captured) {
            TutorialCourse course = courseAt(step);
            const TextId task = course.text();
            EXPECT_EQ(course.heard(personCut(n)), LessonAction::takeBackCut);
            EXPECT_TRUE(course.retrying());
            EXPECT_NE(course.text(), task) << "the panel says why the cut was taken back";
            // The take-back the course asked for is heard too, and changes nothing.
            EXPECT_EQ(course.heard(takeBackEvent()), LessonAction::nothing);
            EXPECT_EQ(course.phase(), LessonPhase::task);
            EXPECT_EQ(course.heard(personCut(step == LessonStep::capture ? 1 : 2)),
                      LessonAction::showText);
            EXPECT_FALSE(course.retrying());
        }
    }
}

TEST(TutorialCourse, TheHintLeadsToTheTakeBackOnTheSameBoard) {
    TutorialCourse course = courseAt(LessonStep::hint);
    EXPECT_EQ(course.heard(personCut(0)), LessonAction::nothing);
    // No new board: the take-back is learnt on the board the hint was given on.
    EXPECT_EQ(course.heard(hintEvent()), LessonAction::showText);
    EXPECT_EQ(course.step(), LessonStep::takeBack);
    EXPECT_EQ(course.phase(), LessonPhase::task);
    TutorialCourse skipped = courseAt(LessonStep::hint);
    EXPECT_EQ(skipped.skip(), LessonAction::showText);
    EXPECT_EQ(skipped.step(), LessonStep::takeBack);
}

TEST(TutorialCourse, SkipAndNextGoThroughEveryStepToTheEnd) {
    TutorialCourse course;
    EXPECT_FALSE(course.running());
    EXPECT_EQ(course.heard(personCut(1)), LessonAction::nothing);
    EXPECT_EQ(course.begin(), LessonAction::loadBoard);
    std::vector<LessonStep> seen{course.step()};
    while (course.running()) {
        const LessonAction action = course.skip();
        if (course.running()) {
            seen.push_back(course.step());
            EXPECT_EQ(course.phase(), LessonPhase::task);
            // Every new step but the take-back (on the hint's board) brings its board.
            EXPECT_EQ(action, course.step() == LessonStep::takeBack ? LessonAction::showText
                                                                     : LessonAction::loadBoard);
        }
        ASSERT_LT(seen.size(), 20u);
    }
    const std::vector<LessonStep> all{LessonStep::cut,        LessonStep::capture,
                                      LessonStep::doubleCapture, LessonStep::turnPasses,
                                      LessonStep::carelessCut, LessonStep::hint,
                                      LessonStep::takeBack,   LessonStep::beginnerGame};
    EXPECT_EQ(seen, all);
    EXPECT_EQ(static_cast<int>(all.size()), kLessonStepCount);
    // Next after a done step is the same as a skip.
    TutorialCourse done = courseAt(LessonStep::capture);
    done.heard(personCut(1));
    EXPECT_EQ(done.skip(), LessonAction::loadBoard);
    EXPECT_EQ(done.step(), LessonStep::doubleCapture);
}

TEST(TutorialCourse, TheLastGameEndsTheCourseAndLeavingStopsIt) {
    TutorialCourse course = courseAt(LessonStep::beginnerGame);
    EXPECT_EQ(course.heard(personCut(2)), LessonAction::nothing);
    EXPECT_EQ(course.gameOver(), LessonAction::showText);
    EXPECT_EQ(course.phase(), LessonPhase::done);
    EXPECT_EQ(course.text(), TextId::lessonOver);
    EXPECT_EQ(course.skip(), LessonAction::showText);
    EXPECT_FALSE(course.running());
    // A game over in another step ends nothing.
    TutorialCourse early = courseAt(LessonStep::turnPasses);
    EXPECT_EQ(early.gameOver(), LessonAction::nothing);
    early.leave();
    EXPECT_FALSE(early.running());
    EXPECT_FALSE(early.holdsBoard());
    EXPECT_EQ(early.heard(computerCut(1)), LessonAction::nothing);
    EXPECT_EQ(early.skip(), LessonAction::nothing);
}

} // namespace
} // namespace vx
