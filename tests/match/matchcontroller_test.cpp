#include <gtest/gtest.h>

#include "core/assertion.h"
#include "core/random.h"
#include "match/headlessplay.h"
#include "match/players.h"
#include "matchfixture.h"

namespace vx {
namespace {

using Strings = std::vector<std::string>;
using test::MatchFixture;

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
    const char* annonce;
    const char* general1;
    const char* general2;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

class FinishedGame : public MatchFixture, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(FinishedGame, ScoresTotalsAnnouncementAndFaces) {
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
    EXPECT_EQ(match.p1ScoreCaption, std::to_string(c.score1));
    EXPECT_EQ(match.p2ScoreCaption, std::to_string(c.score2));
    EXPECT_EQ(match.annonceCaption, c.annonce);
    EXPECT_EQ(match.general1, c.general1);
    EXPECT_EQ(match.general2, c.general2);
    EXPECT_EQ(match.firstPlayer, 1);
    EXPECT_TRUE(host.menuShown);
    EXPECT_FALSE(host.iaTimerEnabled);
    // The last cut ends with the menu and the timer stopped, in that order.
    ASSERT_GE(host.calls.size(), 2u);
    EXPECT_EQ(Strings(host.calls.end() - 2, host.calls.end()),
              (Strings{"showMenu", "setIAtimerEnabled(false)"}));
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
                   "Player 1 wins",
                   "gen1content",
                   "gen2pascontent"},
        ResultCase{"player2Wins",
                   "3\n0 1\n1 2\n",
                   {0, 1},
                   1,
                   2,
                   "Player 2 wins",
                   "gen1pascontent",
                   "gen2content"},
        ResultCase{"drawOnTwoPairs",
                   "4\n0 1\n2 3\n",
                   {0, 1},
                   2,
                   2,
                   "Draw",
                   "gen1pascontent",
                   "gen2pascontent"},
        ResultCase{"planetWithoutEdgeScoresForNobody",
                   "5\n0 1\n2 3\n",
                   {1, 0},
                   2,
                   2,
                   "Draw",
                   "gen1pascontent",
                   "gen2pascontent"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchFixture, OnePlanetBoardEndsAtOnceAsAnnouncedDraw) {
    host.countText = "1";
    match.newGame();
    EXPECT_FALSE(match.gameInProgress());
    EXPECT_EQ(match.board->listSommets.size(), 1u);
    EXPECT_EQ(match.annonceCaption, "Draw");
    EXPECT_EQ(match.general1, "gen1pascontent");
    EXPECT_EQ(match.general2, "gen2pascontent");
    EXPECT_EQ(match.totalScore1, 0);
    EXPECT_EQ(match.totalScore2, 0);
    EXPECT_EQ(match.firstPlayer, 1);
    EXPECT_EQ(host.calls,
              (Strings{"boardCreated", "resetCameraSpin", "warmUp", "placeCameraForNewGame",
                       "showMenu", "setIAtimerEnabled(false)", "newGameFinished"}));
}

TEST_F(MatchFixture, NewGameClearsTheLastAnnouncement) {
    startHumanGameOn("2\n0 1\n");
    humanCuts(0);
    ASSERT_EQ(match.annonceCaption, "Player 1 wins");
    match.newGame();
    EXPECT_EQ(match.annonceCaption, "");
    // The finished game's faces and totals stay until the next result or reset.
    EXPECT_EQ(match.general1, "gen1content");
    EXPECT_EQ(match.p1ScoreCaption, "2");
}

TEST_F(MatchFixture, ComputerOpenerHasItsEdgeSelectedAndTimerArmed) {
    seedRandom(4);
    host.human = {false, true};
    match.newGame();
    EXPECT_EQ(host.calls, (Strings{"boardCreated", "resetCameraSpin", "warmUp",
                                   "placeCameraForNewGame", "clearHoveredPlanet", "setCameraGoal",
                                   "setIAtimerEnabled(true)", "newGameFinished"}));
    ASSERT_NE(match.board->selectedArete, nullptr);
    EXPECT_FALSE(match.board->selectedArete->removed);
    EXPECT_EQ(match.currentPlayer, 0);
    EXPECT_TRUE(isComputer(*match.players[0]));
    EXPECT_TRUE(isHuman(*match.players[1]));
    EXPECT_TRUE(host.iaTimerEnabled);
    // Nothing has been cut yet: the cut waits for the timer.
    EXPECT_EQ(match.board->liveAreteCount(), static_cast<int>(match.board->listAretes.size()));
}

TEST_F(MatchFixture, CameraTurnsToTheMidpointOfTheComputersEdge) {
    seedRandom(8);
    host.human = {false, false};
    for (int game = 0; game < 3; ++game) {
        match.newGame();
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
    host.human = {true, false};
    match.newGame();
    EXPECT_FALSE(host.iaTimerEnabled) << "a human opens";
    EXPECT_EQ(match.board->selectedArete, nullptr);
    while (match.gameInProgress()) {
        const bool computerToMove = isComputer(*match.players[match.currentPlayer]);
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
    host.human = {false, false};
    match.newGame();
    ASSERT_TRUE(host.iaTimerEnabled);
    host.human = {true, true};
    host.calls.clear();
    match.newGame();
    EXPECT_FALSE(host.iaTimerEnabled);
    EXPECT_EQ(host.calls.front(), "boardDiscarded");
    EXPECT_EQ(match.board->selectedArete, nullptr);
    EXPECT_TRUE(isHuman(*match.players[0]));
    EXPECT_EQ(match.players[0]->score, 0);
}

TEST_F(MatchFixture, OpenerAlternatesOverFinishedGamesOnly) {
    seedRandom(23);
    host.human = {true, true};
    std::vector<int> openers;
    auto start = [&] {
        match.newGame();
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
    host.human = {false, false};
    int sum1 = 0, sum2 = 0;
    for (int game = 0; game < 4; ++game) {
        match.newGame();
        while (match.gameInProgress())
            match.commitSelectedArete();
        sum1 += match.players[0]->score;
        sum2 += match.players[1]->score;
        EXPECT_EQ(match.totalScore1, sum1);
        EXPECT_EQ(match.totalScore2, sum2);
        EXPECT_EQ(match.p1ScoreCaption, std::to_string(sum1));
        EXPECT_EQ(match.p2ScoreCaption, std::to_string(sum2));
    }
    ASSERT_GT(sum1 + sum2, 0);

    match.newGame();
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
    EXPECT_EQ(match.p1ScoreCaption, "0");
    EXPECT_EQ(match.p2ScoreCaption, "0");
    EXPECT_EQ(match.annonceCaption, "");
    EXPECT_EQ(match.general1, "gen1pascontent");
    EXPECT_EQ(match.general2, "gen2pascontent");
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

TEST_F(MatchFixture, MissingLanguageTextGivesAnEmptyAnnouncement) {
    host.texts.clear();
    startHumanGameOn("2\n0 1\n");
    humanCuts(0);
    EXPECT_EQ(match.annonceCaption, "");
    EXPECT_EQ(match.general1, "gen1content");
}

TEST(PlanetCountText, DecimalIntegerElseThree) {
    const std::vector<std::pair<std::string, int>> cases{
        {"20", 20}, {"1", 1},   {"100", 100}, {"007", 7},         {"+5", 5},
        {"-4", -4}, {"", 3},    {"abc", 3},   {" 20", 3},         {"20 ", 3},
        {"2x", 3},  {"1e2", 3}, {"+", 3},     {"99999999999", 3}, {"-", 3}};
    for (const auto& [text, n] : cases)
        EXPECT_EQ(MatchController::planetCountFromText(text), n) << '"' << text << '"';
}

} // namespace
} // namespace vx
