/*
 * Tests of the match controller, run through the fixture's headless host. Each test starts a game
 * with newGame or startHumanGameOn, makes person cuts (humanCuts, cut) or has a computer seat
 * carry out its announced cut (playPlannedCut), then checks scores, turn, totals and the calls the
 * host records. Seeding the random source makes the generated boards and computer plans repeat
 * from run to run. State that outlives one game on the same controller is checked over sequences
 * of games: the running totals, the last result and which seat opens.
 */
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

// The board text gives the planet count, then one line per link, numbered in order. Here link 0
// joins planets 0 and 1, and link 1 joins planets 1 and 2. Cutting link 0 leaves planet 0 with no
// links: one point. Cutting link 1 then isolates planets 1 and 2 together: two points.
TEST_F(MatchFixture, CaptureDoesNotEarnAnotherMove) {
    startHumanGameOn("3\n0 1\n1 2\n");
    ASSERT_EQ(match.currentSeat(), 0);
    humanCuts(0); // planet 0 loses its only edge
    EXPECT_EQ(match.score(0), 1);
    EXPECT_EQ(match.currentSeat(), 1);
    EXPECT_TRUE(match.gameInProgress());
    humanCuts(1); // planets 1 and 2 both
    EXPECT_EQ(match.score(1), 2);
    EXPECT_FALSE(match.gameInProgress());
    // Once the game is over the last mover stays current.
    EXPECT_EQ(match.currentSeat(), 1);
}

// A finished game between two humans on a hand-made position: the cuts alternate from player 1.
struct ResultCase {
    const char* name;
    const char* board;
    std::vector<int> cuts;
    int score1, score2;
    Outcome outcome;
};

// Lets gtest print a failing parameter by its name rather than as raw bytes.
void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

class FinishedGame : public MatchFixture, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(FinishedGame, ScoresTotalsAndOutcomeAreReported) {
    const ResultCase& c = GetParam();
    startHumanGameOn(c.board);
    // Clears the setup calls so the last recorded call, checked at the end, comes from the cuts.
    host.calls.clear();
    for (int k : c.cuts)
        humanCuts(k);
    ASSERT_FALSE(match.gameInProgress());
    EXPECT_EQ(match.score(0), c.score1);
    EXPECT_EQ(match.score(1), c.score2);
    EXPECT_EQ(match.totals()[0], c.score1);
    EXPECT_EQ(match.totals()[1], c.score2);
    // Every case opens with seat 0, and a finished game hands the next opening to seat 1, as
    // nextOpener also says.
    EXPECT_EQ(match.firstSeat(), 1);
    ASSERT_TRUE(host.finished.has_value());
    const MatchResult& r = *host.finished;
    EXPECT_EQ(r.scores, (std::array<std::int32_t, 2>{c.score1, c.score2}));
    EXPECT_EQ(r.totals, (std::array<std::int32_t, 2>{c.score1, c.score2}));
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.nextOpener, 1);
    EXPECT_TRUE(r.personPlayed);
    ASSERT_TRUE(match.lastResult().has_value());
    EXPECT_EQ(match.lastResult()->outcome, c.outcome);
    EXPECT_TRUE(host.menuShown);
    EXPECT_EQ(match.plannedCut(), -1);
    // The last cut begins no turn: it reports the result.
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.back(), "gameFinished");
}

// Trace of player1Wins: links 0-1, 2-3 and 3-4. Player 1 cuts link 0 and takes planets 0 and 1.
// Player 2 cuts link 1 and takes only planet 2, since planet 3 keeps its link to 4. Player 1 cuts
// link 2 and takes 3 and 4, for 4-1. In the last case planet 4 has no link from the start, so it
// never counts and the score is 2-2.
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

// A single planet has no link to cut, so newGame reports the finished draw before gameStarted. The
// opener still flips, just as after any finished game.
TEST_F(MatchFixture, OnePlanetBoardEndsAtOnceAsAnnouncedDraw) {
    match.newGame(seatsOf(true, false, 1));
    EXPECT_FALSE(match.gameInProgress());
    EXPECT_EQ(match.board()->listSommets.size(), 1u);
    ASSERT_TRUE(match.lastResult().has_value());
    EXPECT_EQ(match.lastResult()->outcome, Outcome::draw);
    EXPECT_EQ(match.totals()[0], 0);
    EXPECT_EQ(match.totals()[1], 0);
    EXPECT_EQ(match.firstSeat(), 1);
    EXPECT_EQ(host.calls,
              (Strings{"boardCreated", "boardGenerated", "gameFinished", "gameStarted"}));
}

// The single cut isolates both planets, giving player 1 two points. Only resetTotals drops the
// last result; a new game keeps it.
TEST_F(MatchFixture, TheLastResultStaysThroughANewGameUntilTheTotalsAreReset) {
    startHumanGameOn("2\n0 1\n");
    humanCuts(0);
    ASSERT_TRUE(match.lastResult().has_value());
    match.newGame(seatsOf(true, true));
    // The finished game's faces and totals stay until the next result or reset.
    ASSERT_TRUE(match.lastResult().has_value());
    EXPECT_EQ(match.lastResult()->outcome, Outcome::player1Won);
    EXPECT_EQ(match.totals()[0], 2);
    match.resetTotals();
    EXPECT_FALSE(match.lastResult().has_value());
}

// For each of the four person and computer mixes, seatIsPerson and seatIsComputer answer as exact
// opposites for both seats, and the setup is kept as given.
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
        EXPECT_EQ(match.setup(), setup);
        EXPECT_EQ(match.board()->listSommets.size(), 9u);
        EXPECT_EQ(match.seatIsPerson(0), c.person1);
        EXPECT_EQ(match.seatIsPerson(1), c.person2);
        EXPECT_EQ(match.seatIsComputer(0), !c.person1);
        EXPECT_EQ(match.seatIsComputer(1), !c.person2);
    }
}

// A computer seat that opens plans a live cut and tells the host before gameStarted, but makes no
// cut: every link is still live until playPlannedCut is called.
TEST_F(MatchFixture, ComputerOpenerAnnouncesItsCutAndWaits) {
    seedRandom(4);
    match.newGame(seatsOf(false, true));
    EXPECT_EQ(host.calls, (Strings{"boardCreated", "boardGenerated", "turnStarted(0, planned)",
                                   "gameStarted"}));
    ASSERT_GE(match.plannedCut(), 0);
    EXPECT_FALSE(match.board()->arete(match.plannedCut()).removed);
    EXPECT_EQ(host.plannedCut, match.plannedCut());
    EXPECT_EQ(match.currentSeat(), 0);
    EXPECT_TRUE(match.seatIsComputer(0));
    EXPECT_TRUE(match.seatIsPerson(1));
    // Nothing has been cut yet: the cut waits for the timer.
    EXPECT_EQ(match.board()->liveAreteCount(), static_cast<int>(match.board()->listAretes.size()));
}

// Over whole computer-only games, each announced cut is live, matches the host's copy, and is the
// link that playPlannedCut then cuts for the seat on move. Once the game is over, playPlannedCut
// refuses.
TEST_F(MatchFixture, TheComputerCarriesOutTheLiveCutItAnnounced) {
    seedRandom(8);
    for (int game = 0; game < 3; ++game) {
        match.newGame(seatsOf(false, false));
        while (match.gameInProgress()) {
            const int planned = match.plannedCut();
            ASSERT_GE(planned, 0);
            ASSERT_FALSE(match.board()->arete(planned).removed);
            EXPECT_EQ(host.plannedCut, planned);
            const int seat = match.currentSeat();
            ASSERT_TRUE(match.playPlannedCut());
            EXPECT_TRUE(match.board()->arete(planned).removed);
            EXPECT_EQ(match.cutHistory().back().number, planned);
            EXPECT_EQ(match.cutHistory().back().seat, seat);
        }
        EXPECT_FALSE(match.playPlannedCut()) << "nothing is planned after the end";
    }
}

// The host's planned cut is -1 whenever a person is to move and is a link number when a computer
// is to move. It returns to -1 at the end of the game.
TEST_F(MatchFixture, OnlyTheComputerPlansItsCut) {
    seedRandom(15);
    match.newGame(seatsOf(true, false));
    EXPECT_EQ(host.plannedCut, -1) << "a human opens";
    while (match.gameInProgress()) {
        const bool computerToMove = match.seatIsComputer(match.currentSeat());
        EXPECT_EQ(host.seatToMove, match.currentSeat());
        EXPECT_EQ(host.plannedCut >= 0, computerToMove);
        EXPECT_EQ(match.plannedCut() >= 0, computerToMove);
        if (computerToMove)
            ASSERT_TRUE(match.playPlannedCut());
        else
            humanCuts(randomLiveArete(*match.board())->number);
    }
    EXPECT_EQ(host.plannedCut, -1);
}

// Starting a new game while a computer cut is pending discards the old board first. It also clears
// the plan, both in the controller and in the host, and the selected link.
TEST_F(MatchFixture, NewGameWithHumanOpenerStopsAPendingComputerCut) {
    seedRandom(16);
    match.newGame(seatsOf(false, false));
    ASSERT_GE(host.plannedCut, 0);
    host.calls.clear();
    match.newGame(seatsOf(true, true));
    EXPECT_EQ(host.plannedCut, -1);
    EXPECT_EQ(match.plannedCut(), -1);
    EXPECT_EQ(host.calls.front(), "boardDiscarded");
    EXPECT_EQ(match.board()->selectedArete, nullptr);
    EXPECT_TRUE(match.seatIsPerson(0));
    EXPECT_EQ(match.score(0), 0);
}

// Only finished games pass the opening to the other seat; a game started again before it ends
// keeps the same opener. The expected list traces this: 0, then 1 after a finish, 1 and 1 after
// two abandoned games, 0 after a finish, and 1 after another finish.
TEST_F(MatchFixture, OpenerAlternatesOverFinishedGamesOnly) {
    seedRandom(23);
    std::vector<int> openers;
    auto start = [&] {
        match.newGame(seatsOf(true, true));
        openers.push_back(match.currentSeat());
    };
    auto finish = [&] {
        while (match.gameInProgress())
            humanCuts(randomLiveArete(*match.board())->number);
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

// Totals add up each finished game's scores, and host.finished reports the running sums.
TEST_F(MatchFixture, TotalsGrowUntilResetWhichLeavesTheCurrentGame) {
    seedRandom(42);
    int sum1 = 0, sum2 = 0;
    for (int game = 0; game < 4; ++game) {
        match.newGame(seatsOf(false, false));
        while (match.gameInProgress())
            ASSERT_TRUE(match.playPlannedCut());
        sum1 += match.score(0);
        sum2 += match.score(1);
        EXPECT_EQ(match.totals()[0], sum1);
        EXPECT_EQ(match.totals()[1], sum2);
        ASSERT_TRUE(host.finished.has_value());
        EXPECT_EQ(host.finished->totals, (std::array<std::int32_t, 2>{sum1, sum2}));
    }
    ASSERT_GT(sum1 + sum2, 0);

    match.newGame(seatsOf(false, false));
    for (int k = 0; k < 5; ++k)
        ASSERT_TRUE(match.playPlannedCut());
    ASSERT_TRUE(match.gameInProgress());
    const Tgraphe* board = match.board();
    const int live = board->liveAreteCount();
    const int s1 = match.score(0), s2 = match.score(1);
    const int current = match.currentSeat(), first = match.firstSeat();
    const int planned = match.plannedCut();

    // The reset clears the totals and last result but leaves the game in progress untouched. The
    // same board object, live links, plan, scores, turn and opener all remain.
    match.resetTotals();
    EXPECT_EQ(match.totals()[0], 0);
    EXPECT_EQ(match.totals()[1], 0);
    EXPECT_FALSE(match.lastResult().has_value());
    EXPECT_EQ(match.board(), board);
    EXPECT_EQ(board->liveAreteCount(), live);
    EXPECT_EQ(match.plannedCut(), planned);
    EXPECT_EQ(match.score(0), s1);
    EXPECT_EQ(match.score(1), s2);
    EXPECT_EQ(match.currentSeat(), current);
    EXPECT_EQ(match.firstSeat(), first);

    // The game goes on and its result counts from zero.
    while (match.gameInProgress())
        ASSERT_TRUE(match.playPlannedCut());
    // With the totals reset midway, the final totals equal only this game's scores.
    EXPECT_EQ(match.totals()[0], match.score(0));
    EXPECT_EQ(match.totals()[1], match.score(1));
}

// On the path 0-1-2-3, cutting link 0 takes planet 0, so the two scores sum to 1 and seat 1 is to
// move.
TEST_F(MatchFixture, ACutTheRulesRefuseSaysWhyAndChangesNothing) {
    startHumanGameOn("4\n0 1\n1 2\n2 3\n");
    humanCuts(0);
    // Player 2 to move; link 0 is cut, links 1 and 2 live.
    struct Case {
        const char* name;
        int seat, number;
        CutRefusal refusal;
    };
    const Case cases[] = {{"the other seat", 0, 1, CutRefusal::notThatSeatsTurn},
                          {"a cut link", 1, 0, CutRefusal::linkAlreadyCut},
                          {"no such link", 1, 3, CutRefusal::noSuchLink},
                          {"a negative number", 1, -1, CutRefusal::noSuchLink}};
    // Each refusal must leave the turn, the board, the cut history and the scores as they were,
    // make no host call, and come with a description different from that of none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.calls.clear();
        EXPECT_EQ(match.cut(c.seat, c.number), c.refusal);
        EXPECT_NE(std::string(describe(c.refusal)), describe(CutRefusal::none));
        EXPECT_EQ(match.currentSeat(), 1);
        EXPECT_EQ(match.board()->liveAreteCount(), 2);
        EXPECT_EQ(match.cutHistory().size(), 1u);
        EXPECT_EQ(match.score(0) + match.score(1), 1);
        EXPECT_TRUE(host.calls.empty());
    }
    // Once the game is over, no seat can cut.
    humanCuts(2);
    humanCuts(1);
    ASSERT_FALSE(match.gameInProgress());
    EXPECT_EQ(match.cut(match.currentSeat(), 1), CutRefusal::noGame);
    EXPECT_EQ(match.cut(1 - match.currentSeat(), 1), CutRefusal::noGame);
}

} // namespace
} // namespace vx
