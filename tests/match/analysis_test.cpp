// The analysis of a game, checked against a plain search of every subset of the live links.
#include <gtest/gtest.h>

#include <algorithm>

#include "bruteforce.h"
#include "core/random.h"
#include "match/headlessplay.h"
#include "match/recordanalysis.h"
#include "matchfixture.h"

namespace vx {
namespace {

// Every cut of 50 generated games played at weak and strong levels: wherever 16 links or fewer
// are live, the value before the cut, the value of the cut played, the best cut and the points
// lost are those of the plain search, and the totals per seat add up.
TEST(GameAnalysisTest, AgreesWithAPlainSearchOnSmallPositions) {
    HeadlessHost host;
    host.logging = false;
    MatchController match(host);
    int checked = 0, mistakes = 0, estimated = 0;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        seedRandom(seed);
        const int planets = 6 + static_cast<int>(seed * 11 % 30);
        const ComputerLevel weak = seed % 2 ? ComputerLevel::beginner : ComputerLevel::easy;
        match.newGame(test::seatsOf(false, false, planets, weak, ComputerLevel::normal));
        playToEnd(match, randomLiveArete);
        const GameRecord record = recordOf(match, "2026-12-16T00:00:00Z", seed);
        const GameAnalysis analysis = analyseGame(record);
        ASSERT_EQ(analysis.cuts.size(), match.cutHistory().size());

        std::unique_ptr<Tgraphe> board = boardFrom(record.start);
        std::array<Tplayer, 2> players;
        std::array<SeatAnalysis, 2> sums;
        // The plain search's values of every subset of the first position of 16 links or fewer.
        test::PlainPosition small;
        std::vector<std::int8_t> table;
        for (const CutAnalysis& a : analysis.cuts) {
            ASSERT_EQ(a.liveLinks, board->liveAreteCount());
            EXPECT_EQ(a.exact, a.liveLinks <= kExpertHorizon);
            EXPECT_GE(a.lost, 0);
            EXPECT_EQ(a.lost, std::max(0, a.valueBefore - a.valueOfCut));
            ASSERT_GE(a.bestLink, 0);
            EXPECT_FALSE(board->arete(a.bestLink).removed);
            if (!a.exact)
                ++estimated;
            if (a.liveLinks <= 16) {
                if (table.empty()) {
                    small = test::plainPositionOf(*board);
                    table = test::subsetValueTable(small);
                }
                std::uint32_t live = 0;
                for (std::size_t k = 0; k < small.edgeNumbers.size(); ++k)
                    if (!board->arete(small.edgeNumbers[k]).removed)
                        live |= 1u << k;
                // A cut's captures, then what the opponent makes of the links left.
                auto at = [&](int link) {
                    const auto k = std::find(small.edgeNumbers.begin(), small.edgeNumbers.end(),
                                             link) - small.edgeNumbers.begin();
                    const TArete& e = board->arete(link);
                    const int captures = (e.sommet1->degree == 1) + (e.sommet2->degree == 1);
                    return captures - table[live & ~(1u << k)];
                };
                int best = -1000;
                for (const auto& e : board->listAretes)
                    if (!e->removed)
                        best = std::max(best, at(e->number));
                EXPECT_EQ(best, table[live]);
                EXPECT_EQ(a.valueBefore, best) << "seed " << seed;
                EXPECT_EQ(a.valueOfCut, at(a.link)) << "seed " << seed;
                EXPECT_EQ(at(a.bestLink), best) << "seed " << seed;
                EXPECT_EQ(a.lost, best - at(a.link));
                ++checked;
                mistakes += a.lost > 0;
            }
            SeatAnalysis& s = sums[static_cast<std::size_t>(a.seat)];
            ++s.cuts;
            s.mistakes += a.lost > 0;
            s.pointsLost += a.lost;
            board->cutArete(board->arete(a.link), players[static_cast<std::size_t>(a.seat)]);
        }
        for (int seat = 0; seat < 2; ++seat) {
            EXPECT_EQ(analysis.seats[seat].cuts, sums[seat].cuts);
            EXPECT_EQ(analysis.seats[seat].mistakes, sums[seat].mistakes);
            EXPECT_EQ(analysis.seats[seat].pointsLost, sums[seat].pointsLost);
        }
    }
    // The games reach the estimated part and the weak levels make mistakes to find.
    EXPECT_GT(checked, 500);
    EXPECT_GT(mistakes, 20);
    EXPECT_GT(estimated, 50);
}

// Cuts taken back are not judged: the analysis follows the cuts that stand at the end.
TEST(GameAnalysisTest, FollowsTheCutsThatStand) {
    const char* text = "vortalix3d-record 1\n"
                       "version 1\ndate d\nseat 1 person normal\nseat 2 person normal\n"
                       "opener 1\nplanets 3\nplanet 0 0 0 0\nplanet 1 0 0 0\nplanet 2 0 0 0\n"
                       "link 0 1\nlink 1 2\n"
                       "cut 1 0 1\ntakeback 2 1\ncut 1 1 1\n";
    GameRecordRead read = readGameRecord(text, "t");
    ASSERT_EQ(read.error, "");
    const GameAnalysis analysis = analyseGame(*read.record);
    ASSERT_EQ(analysis.cuts.size(), 1u);
    EXPECT_EQ(analysis.cuts[0].link, 1);
    // On a path of two links either cut takes one planet and hands over two: -1 both ways.
    EXPECT_EQ(analysis.cuts[0].valueBefore, -1);
    EXPECT_EQ(analysis.cuts[0].lost, 0);
    EXPECT_TRUE(analysis.cuts[0].exact);
}

} // namespace
} // namespace vx
