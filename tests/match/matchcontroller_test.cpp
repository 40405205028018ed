#include <gtest/gtest.h>

#include "core/assertion.h"
#include "core/random.h"
#include "match/headlessplay.h"
#include "matchfixture.h"

namespace vx {
namespace {

using Strings = std::vector<std::string>;
using test::MatchFixture;
using test::seatsOf;

TEST_F(MatchFixture, CaptureDoesNotEarnAnotherMove) {
    startHumanGameOn("3\n0 1\n1 2\n");
    ASSERT_EQ(match.currentPlayer, 0);
    humanCuts(0); // planet 0 loses its only edge
    EXPECT_EQ(match.players[0]->score, 1);
    EXPECT_EQ(match.currentPlayer, 1);
    EXPECT_TRUE(match.gameInProgress());
    humanCuts(1); // planets 1 and 2 both
    EXPECT_EQ(match.players[1]->score, 2);
    EXPECT_FALSE(match.gameInProgress());
    // Once the game is over the last mover stays current.
    EXPECT_EQ(match.currentPlayer, 1);
}

// A finished game between two humans on a hand-made position: the cuts alternate from player 1.
struct ResultCase {
    const char* name;
    const char* board;
    std::vector<int> cuts;
    int score1, score2;
    Outcome outcome;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

class FinishedGame : public MatchFixture, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(FinishedGame, ScoresTotalsAndOutcomeAreReported) {
    const ResultCase& c = GetParam();
    startHumanGameOn(c.board);
    host.calls.clear();
    for (int k : c.cuts)
        humanCuts(k);
    ASSERT_FALSE(match.gameInProgress());
    EXPECT_EQ(match.players[0]->score, c.score1);
    EXPECT_EQ(match.players[1]->score, c.score2);
    EXPECT_EQ(match.totalScore1, c.score1);
    EXPECT_EQ(match.totalScore2, c.score2);
    EXPECT_EQ(match.firstPlayer, 1);
    ASSERT_TRUE(host.finished.has_value());
    const MatchResult& r = *host.finished;
    EXPECT_EQ(r.scores, (std::array<std::int32_t, 2>{c.score1, c.score2}));
    EXPECT_EQ(r.totals, (std::array<std::int32_t, 2>{c.score1, c.score2}));
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.nextOpener, 1);
    EXPECT_TRUE(r.personPlayed);
    ASSERT_TRUE(match.lastResult.has_value());
    EXPECT_EQ(match.lastResult->outcome, c.outcome);
    EXPECT_TRUE(host.menuShown);
    EXPECT_FALSE(host.iaTimerEnabled);
    // The last cut stops the timer, then reports the result.
    ASSERT_GE(host.calls.size(), 2u);
    EXPECT_EQ(Strings(host.calls.end() - 2, host.calls.end()),
              (Strings{"setIAtimerEnabled(false)", "gameFinished"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FinishedGame,
    ::testing::Values(
        // Player 1 takes the lone pair, player 2 the path's end, player 1 the rest of it.
        ResultCase{"player1Wins",
                   "5\n0 1\n2 3\n3 4\n",
                   {0, 1, 2},
                   4,
                   1,
                   Outcome::player1Won},
        ResultCase{"player2Wins",
                   "3\n0 1\n1 2\n",
                   {0, 1},
                   1,
                   2,
                   Outcome::player2Won},
        ResultCase{"drawOnTwoPairs",
                   "4\n0 1\n2 3\n",
                   {0, 1},
                   2,
                   2,
                   Outcome::draw},
        ResultCase{"planetWithoutEdgeScoresForNobody",
                   "5\n0 1\n2 3\n",
                   {1, 0},
                   2,
                   2,
                   Outcome::draw}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchFixture, OnePlanetBoardEndsAtOnceAsAnnouncedDraw) {
    match.newGame(seatsOf(true, false, 1));
    EXPECT_FALSE(match.gameInProgress());
    EXPECT_EQ(match.board->listSommets.size(), 1u);
    ASSERT_TRUE(match.lastResult.has_value());
    EXPECT_EQ(match.lastResult->outcome, Outcome::draw);
    EXPECT_EQ(match.totalScore1, 0);
    EXPECT_EQ(match.totalScore2, 0);
    EXPECT_EQ(match.firstPlayer, 1);
    EXPECT_EQ(host.calls,
              (Strings{"boardCreated", "resetCameraSpin", "warmUp", "placeCameraForNewGame",
                       "setIAtimerEnabled(false)", "gameFinished", "newGameFinished"}));
}

TEST_F(MatchFixture, TheLastResultStaysThroughANewGameUntilTheTotalsAreReset) {
    startHumanGameOn("2\n0 1\n");
    humanCuts(0);
    ASSERT_TRUE(match.lastResult.has_value());
    match.newGame(seatsOf(true, true));
    // The finished game's faces and totals stay until the next result or reset.
    ASSERT_TRUE(match.lastResult.has_value());
    EXPECT_EQ(match.lastResult->outcome, Outcome::player1Won);
    EXPECT_EQ(match.totalScore1, 2);
    match.resetTotals();
    EXPECT_FALSE(match.lastResult.has_value());
}

TEST_F(MatchFixture, EachSeatPlaysAsItsSetUpSays) {
    seedRandom(5);
    struct Case {
        bool person1, person2;
        ComputerLevel level1, level2;
    };
    const Case cases[] = {{true, true, ComputerLevel::normal, ComputerLevel::normal},
                          {false, true, ComputerLevel::beginner, ComputerLevel::normal},
                          {true, false, ComputerLevel::normal, ComputerLevel::expert},
                          {false, false, ComputerLevel::easy, ComputerLevel::beginner}};
    for (const Case& c : cases) {
        const MatchSetup setup = seatsOf(c.person1, c.person2, 9, c.level1, c.level2);
        match.newGame(setup);
        EXPECT_EQ(match.setup, setup);
        EXPECT_EQ(match.board->listSommets.size(), 9u);
        EXPECT_EQ(match.seatIsPerson(0), c.person1);
        EXPECT_EQ(match.seatIsPerson(1), c.person2);
        EXPECT_EQ(match.seatIsComputer(0), !c.person1);
        EXPECT_EQ(match.seatIsComputer(1), !c.person2);
    }
}

TEST_F(MatchFixture, ComputerOpenerHasItsEdgeSelectedAndTimerArmed) {
    seedRandom(4);
    match.newGame(seatsOf(false, true));
    EXPECT_EQ(host.calls, (Strings{"boardCreated", "resetCameraSpin", "warmUp",
                                   "placeCameraForNewGame", "clearHoveredPlanet", "setCameraGoal",
                                   "setIAtimerEnabled(true)", "newGameFinished"}));
    ASSERT_NE(match.board->selectedArete, nullptr);
    EXPECT_FALSE(match.board->selectedArete->removed);
    EXPECT_EQ(match.currentPlayer, 0);
    EXPECT_TRUE(match.seatIsComputer(0));
    EXPECT_TRUE(match.seatIsPerson(1));
    EXPECT_TRUE(host.iaTimerEnabled);
    // Nothing has been cut yet: the cut waits for the timer.
    EXPECT_EQ(match.board->liveAreteCount(), static_cast<int>(match.board->listAretes.size()));
}

TEST_F(MatchFixture, CameraTurnsToTheMidpointOfTheComputersEdge) {
    seedRandom(8);
    for (int game = 0; game < 3; ++game) {
        match.newGame(seatsOf(false, false));
        while (match.gameInProgress()) {
            const TArete& e = *match.board->selectedArete;
            Vec3 mid = (e.sommet1->position + e.sommet2->position) * 0.5f;
            EXPECT_NEAR(host.cameraGoal.x, mid.x, 1e-4f);
            EXPECT_NEAR(host.cameraGoal.y, mid.y, 1e-4f);
            EXPECT_NEAR(host.cameraGoal.z, mid.z, 1e-4f);
            match.commitSelectedArete();
        }
    }
}

TEST_F(MatchFixture, TimerFollowsTheKindOfTheSeatToMove) {
    seedRandom(15);
    match.newGame(seatsOf(true, false));
    EXPECT_FALSE(host.iaTimerEnabled) << "a human opens";
    EXPECT_EQ(match.board->selectedArete, nullptr);
    while (match.gameInProgress()) {
        const bool computerToMove = match.seatIsComputer(match.currentPlayer);
        EXPECT_EQ(host.iaTimerEnabled, computerToMove);
        EXPECT_EQ(match.board->selectedArete != nullptr, computerToMove);
        if (!computerToMove)
            match.board->selectArete(randomLiveArete(*match.board));
        match.commitSelectedArete();
    }
    EXPECT_FALSE(host.iaTimerEnabled);
}

TEST_F(MatchFixture, NewGameWithHumanOpenerStopsAPendingComputerCut) {
    seedRandom(16);
    match.newGame(seatsOf(false, false));
    ASSERT_TRUE(host.iaTimerEnabled);
    host.calls.clear();
    match.newGame(seatsOf(true, true));
    EXPECT_FALSE(host.iaTimerEnabled);
    EXPECT_EQ(host.calls.front(), "boardDiscarded");
    EXPECT_EQ(match.board->selectedArete, nullptr);
    EXPECT_TRUE(match.seatIsPerson(0));
    EXPECT_EQ(match.players[0]->score, 0);
}

TEST_F(MatchFixture, OpenerAlternatesOverFinishedGamesOnly) {
    seedRandom(23);
    std::vector<int> openers;
    auto start = [&] {
        match.newGame(seatsOf(true, true));
        openers.push_back(match.currentPlayer);
    };
    auto finish = [&] {
        while (match.gameInProgress())
            humanCuts(randomLiveArete(*match.board)->number);
    };
    start(); // first game after start-up: player 1
    finish();
    start(); // player 2
    start(); // abandoned above: still player 2
    start(); // and again
    finish();
    start(); // player 1
    finish();
    start(); // player 2
    EXPECT_EQ(openers, (std::vector<int>{0, 1, 1, 1, 0, 1}));
}

TEST_F(MatchFixture, TotalsGrowUntilResetWhichLeavesTheCurrentGame) {
    seedRandom(42);
    int sum1 = 0, sum2 = 0;
    for (int game = 0; game < 4; ++game) {
        match.newGame(seatsOf(false, false));
        while (match.gameInProgress())
            match.commitSelectedArete();
        sum1 += match.players[0]->score;
        sum2 += match.players[1]->score;
        EXPECT_EQ(match.totalScore1, sum1);
        EXPECT_EQ(match.totalScore2, sum2);
        ASSERT_TRUE(host.finished.has_value());
        EXPECT_EQ(host.finished->totals, (std::array<std::int32_t, 2>{sum1, sum2}));
    }
    ASSERT_GT(sum1 + sum2, 0);

    match.newGame(seatsOf(false, false));
    for (int k = 0; k < 5; ++k)
        match.commitSelectedArete();
    ASSERT_TRUE(match.gameInProgress());
    const Tgraphe* board = match.board.get();
    const int live = board->liveAreteCount();
    const int s1 = match.players[0]->score, s2 = match.players[1]->score;
    const int current = match.currentPlayer, first = match.firstPlayer;
    const TArete* selected = board->selectedArete;

    match.resetTotals();
    EXPECT_EQ(match.totalScore1, 0);
    EXPECT_EQ(match.totalScore2, 0);
    EXPECT_FALSE(match.lastResult.has_value());
    EXPECT_EQ(match.board.get(), board);
    EXPECT_EQ(board->liveAreteCount(), live);
    EXPECT_EQ(board->selectedArete, selected);
    EXPECT_EQ(match.players[0]->score, s1);
    EXPECT_EQ(match.players[1]->score, s2);
    EXPECT_EQ(match.currentPlayer, current);
    EXPECT_EQ(match.firstPlayer, first);

    // The game goes on and its result counts from zero.
    while (match.gameInProgress())
        match.commitSelectedArete();
    EXPECT_EQ(match.totalScore1, match.players[0]->score);
    EXPECT_EQ(match.totalScore2, match.players[1]->score);
}

TEST_F(MatchFixture, CommitWithoutSelectionFailsAndChangesNothing) {
    startHumanGameOn("3\n0 1\n1 2\n");
    try {
        match.commitSelectedArete();
        FAIL() << "no failure";
    } catch (const AssertFailure& e) {
        EXPECT_NE(std::string(e.what()).find("Echec de l'assert"), std::string::npos);
    }
    EXPECT_EQ(match.currentPlayer, 0);
    EXPECT_EQ(match.board->liveAreteCount(), 2);
}

} // namespace
} // namespace vx
