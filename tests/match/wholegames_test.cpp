/*
 * Plays whole headless games through the match fixture's `match` and `host` and checks what must
 * hold across them. Every game's two scores add up to the planets that had an edge, every planet
 * ends captured, and the running totals add up to the sum of the games. Each cut hands the turn to
 * the other seat, except the last cut, which leaves it with the mover. Computer seats pick the cut
 * of their own level. Each test reseeds the random source first, so its boards and random cuts
 * repeat from run to run.
 */
#include <gtest/gtest.h>

#include "ai/choose.h"
#include "ai/levels.h"
#include "board/boardtext.h"
#include "core/random.h"
#include "match/headlessplay.h"
#include "matchfixture.h"

namespace vx {
namespace {

// One parameter case: the name used in the test's name and in messages, and whether each seat is a
// person.
struct Seats {
    const char* name;
    bool human1, human2;
};

// GoogleTest calls this to print the parameter in failure messages, so only the case's name is
// shown.
void PrintTo(const Seats& c, std::ostream* os) {
    *os << c.name;
}

class WholeGames : public test::MatchFixture, public ::testing::WithParamInterface<Seats> {};

// Over many boards and seeds, the two scores of every finished game add up to the planets
// that had an edge when the board was made, and the totals to the sum of the games.
TEST_P(WholeGames, ScoresAddUpToPlanetsThatHadAnEdge) {
    const Seats& seats = GetParam();
    host.logging = false;
    int total = 0;
    // Each seed also sets the board size, which stays in 1..60: seed 1 gives 1 + 7 = 8 planets,
    // seed 9 gives 1 + 63 % 60 = 4, and seed 40 gives 1 + 280 % 60 = 41.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        const int planets = 1 + static_cast<int>(seed * 7 % 60);
        match.newGame(test::seatsOf(seats.human1, seats.human2, planets));
        // Taken before any cut is played, because the count is of planets that had an edge when
        // the board was made.
        const int expected = planetsWithAnEdge();
        // randomLiveArete is handed to playToEnd as the way to pick cuts until the game ends.
        playToEnd(match, randomLiveArete);
        ASSERT_FALSE(match.gameInProgress());
        EXPECT_EQ(match.score(0) + match.score(1), expected)
            << "seed " << seed << ", " << planets << " planets";
        for (const auto& s : match.board()->listSommets)
            EXPECT_TRUE(s->isCaptured());
        // The match's totals carry over from one newGame to the next, so after n seeds they must
        // equal the sum of the first n expected counts.
        total += expected;
        EXPECT_EQ(match.totals()[0] + match.totals()[1], total);
        EXPECT_EQ(match.seatIsPerson(0), seats.human1);
        EXPECT_EQ(match.seatIsPerson(1), seats.human2);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeGames,
                         ::testing::Values(Seats{"twoComputers", false, false},
                                           Seats{"humanAgainstComputer", true, false},
                                           Seats{"computerAgainstHuman", false, true},
                                           Seats{"twoHumans", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using test::MatchFixture;

TEST_F(MatchFixture, EveryCutPassesTheTurn) {
    seedRandom(99);
    host.logging = false;
    for (int game = 0; game < 10; ++game) {
        match.newGame(test::seatsOf(true, false));
        while (match.gameInProgress()) {
            // Kept from before the cut, so the seat after the cut can be compared with it.
            const int mover = match.currentSeat();
            if (match.seatIsPerson(mover))
                humanCuts(randomLiveArete(*match.board())->number);
            else
                ASSERT_TRUE(match.playPlannedCut());
            if (match.gameInProgress()) {
                // With two seats, 1 - mover maps 0 to 1 and 1 to 0.
                ASSERT_EQ(match.currentSeat(), 1 - mover);
            } else {
                ASSERT_EQ(match.currentSeat(), mover);
            }
        }
    }
}

} // namespace
} // namespace vx

namespace vx {
namespace {

// Each computer seat plays at the level its set-up gives it: the normal and expert seats plan
// the cut their level makes on that position, the others part from the normal computer.
using test::MatchFixture;

TEST_F(MatchFixture, ComputerSeatsPlayAtTheirLevels) {
    // Both pairs together put each of the four levels on a seat once, with the stronger level
    // first in one pair and second in the other.
    const std::pair<ComputerLevel, ComputerLevel> seatings[] = {
        {ComputerLevel::expert, ComputerLevel::beginner},
        {ComputerLevel::easy, ComputerLevel::normal}};
    for (const auto& [first, second] : seatings) {
        SCOPED_TRACE(std::string(levelName(first)) + " against " + levelName(second));
        const std::array<ComputerLevel, 2> levels{first, second};
        host.logging = false;
        seedRandom(31);
        match.newGame(test::seatsOf(false, false, 14, first, second));
        int cuts = 0;
        int apartFromNormal = 0;
        while (match.gameInProgress()) {
            ASSERT_GE(match.plannedCut(), 0);
            const TArete* selected = &match.board()->arete(match.plannedCut());
            const ComputerLevel level = levels[static_cast<std::size_t>(match.currentSeat())];
            // The choosers work on a board rebuilt from the position's text, not on the match's
            // own board.
            auto copy = readBoardText(boardText(*match.board()));
            // Normal and expert must plan exactly the cut their level chooses; beginner and easy
            // are only counted when they differ from the normal computer's choice.
            if (level == ComputerLevel::normal || level == ComputerLevel::expert)
                EXPECT_EQ(chooseAreteAtLevel(*copy.board, level)->number, selected->number);
            else
                apartFromNormal += chooseComputerArete(*copy.board)->number != selected->number;
            EXPECT_FALSE(selected->removed);
            ASSERT_TRUE(match.playPlannedCut());
            ++cuts;
        }
        // More than ten cuts make the game long enough for the weaker levels to differ from the
        // normal computer at least once.
        EXPECT_GT(cuts, 10);
        EXPECT_GT(apartFromNormal, 0);
    }
}

} // namespace
} // namespace vx
