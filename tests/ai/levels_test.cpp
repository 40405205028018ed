// The computer levels: each level's rule on boards whose answer is known, the expert against a
// plain search of whole games, and the normal level against the design's computer.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "ai/choose.h"
#include "ai/exactsearch.h"
#include "ai/levels.h"
#include "bruteforce.h"
#include "core/random.h"
#include "testboards.h"

namespace vx::test {
namespace {

TEST(ComputerLevels, NamesReadBackAndUnknownNamesAreRefused) {
    for (ComputerLevel level : kComputerLevels) {
        ComputerLevel read =
            level == ComputerLevel::normal ? ComputerLevel::expert : ComputerLevel::normal;
        ASSERT_TRUE(parseLevel(levelName(level), read)) << levelName(level);
        EXPECT_EQ(read, level);
    }
    const std::map<std::string, ComputerLevel> names{{"beginner", ComputerLevel::beginner},
                                                     {"easy", ComputerLevel::easy},
                                                     {"normal", ComputerLevel::normal},
                                                     {"expert", ComputerLevel::expert}};
    for (const auto& [name, level] : names)
        EXPECT_STREQ(levelName(level), name.c_str());
    for (const char* bad : {"", "Normal", "hard", "expert ", "computer", "random", "beginners"}) {
        ComputerLevel untouched = ComputerLevel::easy;
        EXPECT_FALSE(parseLevel(bad, untouched)) << '"' << bad << '"';
        EXPECT_EQ(untouched, ComputerLevel::easy) << '"' << bad << '"';
    }
}

struct LevelCase {
    const char* name;
    EdgeList edges;
    // Edge numbers each level may cut.
    std::set<int> easy;
    std::set<int> expert;
    int normal;
};

const LevelCase levelCases[] = {
    // Cutting 3-4 first wins 2 and leaves the opponent a path that gives 1 and hands 2 back.
    {"lone edge after a capturable path", {{0, 1}, {1, 2}, {3, 4}}, {2}, {2}, 2},
    // Only 0-3 captures; taking it leaves a triangle, which the player to move loses by 1.
    {"triangle with a hanging planet", {{0, 1}, {1, 2}, {2, 0}, {0, 3}}, {3}, {3}, 3},
    // The two isolated edges are worth more than the single capture of the path.
    {"isolated edge beats a single capture",
     {{0, 1}, {1, 2}, {3, 4}, {5, 6}},
     {2, 3},
     {0, 1, 2, 3},
     2},
    // No capture: only the diagonal leaves every planet two links.
    {"square with a diagonal: the diagonal hands over nothing",
     {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}},
     {4},
     {4},
     4},
    // No cut is safe; a cut at the shared planet opens one capture, an outer one opens two.
    {"two triangles sharing a planet",
     {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}},
     {0, 2, 3, 5},
     {0, 1, 2, 3, 4, 5},
     0},
};

// Links a random level cut over many seeded draws.
std::map<int, int> drawsOf(const Tgraphe& board, ComputerLevel level, int draws,
                           std::uint64_t seed) {
    seedRandom(seed);
    std::map<int, int> counts;
    for (int k = 0; k < draws; ++k) {
        TArete* e = chooseAreteAtLevel(board, level);
        if (!e)
            return {};
        ++counts[e->number];
    }
    return counts;
}

std::set<int> keysOf(const std::map<int, int>& counts) {
    std::set<int> keys;
    for (const auto& [k, n] : counts)
        keys.insert(k);
    return keys;
}

std::set<int> optimalCuts(const Tgraphe& board) {
    const PlainPosition p = plainPositionOf(board);
    const std::vector<int> values = plainMinimaxCutValues(p);
    const int best = *std::max_element(values.begin(), values.end());
    std::set<int> cuts;
    for (std::size_t k = 0; k < values.size(); ++k)
        if (values[k] == best)
            cuts.insert(p.edgeNumbers[k]);
    return cuts;
}

TEST(ComputerLevels, EachLevelCutsOnlyWhatItsRuleAllows) {
    for (const auto& c : levelCases) {
        SCOPED_TRACE(c.name);
        auto board = makeBoard(c.edges);
        std::set<int> every;
        for (std::size_t k = 0; k < c.edges.size(); ++k)
            every.insert(static_cast<int>(k));
        // The random levels reach every link their rule allows, and nothing else.
        EXPECT_EQ(keysOf(drawsOf(*board, ComputerLevel::easy, 400, 7)), c.easy);
        EXPECT_EQ(keysOf(drawsOf(*board, ComputerLevel::beginner, 400, 8)), every);
        EXPECT_EQ(chooseAreteAtLevel(*board, ComputerLevel::normal)->number, c.normal);
        EXPECT_EQ(chooseComputerArete(*board)->number, c.normal);
        EXPECT_EQ(optimalCuts(*board), c.expert);
        const int expert = chooseAreteAtLevel(*board, ComputerLevel::expert)->number;
        EXPECT_TRUE(c.expert.count(expert)) << "expert cut " << expert;
    }
}

TEST(ComputerLevels, NoLinkLeftGivesNoneAtEveryLevel) {
    auto board = makeBoard({{0, 1}}, 3);
    Tplayer player;
    board->removeAreteBetween(0, 1, player);
    for (ComputerLevel level : kComputerLevels)
        EXPECT_EQ(chooseAreteAtLevel(*board, level), nullptr) << levelName(level);
}

// With one capturing link among ten, the beginner cuts it half of the time plus its share of
// the random half: 0.55. Without a capture every link is as likely.
TEST(ComputerLevels, BeginnerCapturesAboutHalfOfTheTime) {
    EdgeList edges{{0, 1}};
    for (int k = 0; k < 9; ++k)
        edges.push_back({2 + k, 2 + (k + 1) % 9});
    auto board = makeBoard(edges);
    const int draws = 4000;
    const auto counts = drawsOf(*board, ComputerLevel::beginner, draws, 11);
    const double captureShare = counts.at(0) / static_cast<double>(draws);
    EXPECT_GT(captureShare, 0.50);
    EXPECT_LT(captureShare, 0.60);
    for (int k = 1; k < 10; ++k) {
        EXPECT_GT(counts.at(k), draws / 40) << k;
        EXPECT_LT(counts.at(k), draws / 10) << k;
    }

    Tplayer player;
    board->removeAreteBetween(0, 1, player);
    const auto even = drawsOf(*board, ComputerLevel::beginner, draws, 12);
    for (int k = 1; k < 10; ++k) {
        EXPECT_GT(even.at(k), draws / 9 * 8 / 10) << k;
        EXPECT_LT(even.at(k), draws / 9 * 12 / 10) << k;
    }
}

std::vector<int> playedGame(ComputerLevel first, ComputerLevel second, std::uint64_t seed) {
    seedRandom(seed);
    Tgraphe board;
    board.generate(16);
    Tplayer players[2];
    std::vector<int> cuts;
    for (int turn = 0; board.hasAreteLeft(); turn = 1 - turn) {
        TArete* e = chooseAreteAtLevel(board, turn == 0 ? first : second);
        cuts.push_back(e->number);
        board.selectArete(e);
        board.removeSelectedArete(players[turn]);
    }
    return cuts;
}

TEST(ComputerLevels, ASeededGameRepeatsAndTheSeedMatters) {
    const std::pair<ComputerLevel, ComputerLevel> pairs[] = {
        {ComputerLevel::beginner, ComputerLevel::easy},
        {ComputerLevel::easy, ComputerLevel::expert},
        {ComputerLevel::beginner, ComputerLevel::beginner}};
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(std::string(levelName(a)) + " against " + levelName(b));
        const auto once = playedGame(a, b, 99);
        EXPECT_EQ(playedGame(a, b, 99), once);
        // Different seeds give different games (new boards, other draws).
        std::set<std::vector<int>> games;
        for (std::uint64_t seed = 1; seed <= 6; ++seed)
            games.insert(playedGame(a, b, seed));
        EXPECT_GT(games.size(), 3u);
    }
}

// Every position of small boards: all subsets of their links.
TEST(ExpertLevel, CutsAnOptimalLinkInEveryPositionOfSmallBoards) {
    const std::pair<const char*, EdgeList> boards[] = {
        {"two by three grid", {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {0, 3}, {1, 4}, {2, 5}}},
        {"four-clique with a tail",
         {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}, {3, 4}, {4, 5}}},
        {"three by three grid",
         {{0, 1},
          {1, 2},
          {3, 4},
          {4, 5},
          {6, 7},
          {7, 8},
          {0, 3},
          {3, 6},
          {1, 4},
          {4, 7},
          {2, 5},
          {5, 8}}},
        {"triangles and a square",
         {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {6, 7}, {7, 8}, {8, 9}, {9, 6}, {0, 6}}},
    };
    int positions = 0;
    for (const auto& [name, edges] : boards) {
        SCOPED_TRACE(name);
        const std::uint32_t subsets = 1u << edges.size();
        for (std::uint32_t kept = 1; kept < subsets; ++kept) {
            auto board = makeBoard(edges);
            Tplayer player;
            for (std::size_t k = 0; k < edges.size(); ++k)
                if (!(kept >> k & 1))
                    board->removeAreteBetween(edges[k].first, edges[k].second, player);
            const PlainPosition p = plainPositionOf(*board);
            const std::vector<int> values =
                p.ends.size() <= 8 ? plainMinimaxCutValues(p) : subsetCutValues(p);
            const int best = *std::max_element(values.begin(), values.end());
            const TArete* cut = chooseAreteAtLevel(*board, ComputerLevel::expert);
            ASSERT_NE(cut, nullptr);
            const auto at = std::find(p.edgeNumbers.begin(), p.edgeNumbers.end(), cut->number);
            ASSERT_NE(at, p.edgeNumbers.end()) << "cut a removed link, position " << kept;
            ASSERT_EQ(values[static_cast<std::size_t>(at - p.edgeNumbers.begin())], best)
                << "position " << kept;
            ExactSearch search(liveLinksOf(*board));
            ASSERT_EQ(search.value(), best) << "position " << kept;
            ++positions;
        }
    }
    RecordProperty("positions", positions);
}

// The two plain searches agree with each other where both can run.
TEST(ExpertLevel, PlainSearchesAgree) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        Tgraphe board;
        board.generate(8 + static_cast<int>(seed % 5));
        Tplayer player;
        while (board.liveAreteCount() > 9) {
            board.selectArete(chooseAreteAtLevel(board, ComputerLevel::beginner));
            board.removeSelectedArete(player);
        }
        const PlainPosition p = plainPositionOf(board);
        EXPECT_EQ(plainMinimaxCutValues(p), subsetCutValues(p)) << "seed " << seed;
    }
}

// Generated boards played down to the horizon by mixed levels, then every position of the
// game's end: the expert's cut reaches the best value, and stays the normal computer's cut
// whenever that one is as good.
TEST(ExpertLevel, CutsAnOptimalLinkInGeneratedPositions) {
    int positions = 0;
    int keptNormal = 0;
    for (std::uint64_t game = 0; game < 48; ++game) {
        seedRandom(5000 + game);
        Tgraphe board;
        board.generate(12 + static_cast<int>(game % 4) * 6);
        Tplayer players[2];
        int turn = 0;
        const int start = game % 3 == 0 ? kExpertHorizon : 16;
        const ComputerLevel steering =
            game % 2 == 0 ? ComputerLevel::normal : ComputerLevel::beginner;
        while (board.hasAreteLeft()) {
            if (board.liveAreteCount() <= start) {
                const PlainPosition p = plainPositionOf(board);
                const std::vector<int> values = subsetCutValues(p);
                const int best = *std::max_element(values.begin(), values.end());
                const TArete* cut = chooseAreteAtLevel(board, ComputerLevel::expert);
                ASSERT_NE(cut, nullptr);
                const auto at = std::find(p.edgeNumbers.begin(), p.edgeNumbers.end(), cut->number);
                ASSERT_NE(at, p.edgeNumbers.end());
                ASSERT_EQ(values[static_cast<std::size_t>(at - p.edgeNumbers.begin())], best)
                    << "game " << game << ", " << p.ends.size() << " live links";
                const int normal = chooseComputerArete(board)->number;
                const auto n = std::find(p.edgeNumbers.begin(), p.edgeNumbers.end(), normal);
                if (values[static_cast<std::size_t>(n - p.edgeNumbers.begin())] == best) {
                    EXPECT_EQ(cut->number, normal) << "game " << game;
                    ++keptNormal;
                }
                ++positions;
            }
            board.selectArete(chooseAreteAtLevel(board, steering));
            board.removeSelectedArete(players[turn]);
            turn = 1 - turn;
        }
    }
    EXPECT_GT(keptNormal, 0);
    RecordProperty("positions", positions);
    std::cout << positions << " generated positions checked, the normal cut was best in "
              << keptNormal << '\n';
}

// Positions of more than 64 planets take the search's slower road (links sorted one by one, a
// hashed table): a generated endgame with thirty lone links beside it, which cancel in pairs,
// keeps the endgame's values, cut by cut.
TEST(ExpertLevel, ManyPlanetsBesideAnEndgameKeepItsValues) {
    int positions = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        seedRandom(7100 + seed);
        Tgraphe board;
        board.generate(10 + static_cast<int>(seed % 4) * 2);
        Tplayer player;
        while (board.liveAreteCount() > 12) {
            board.selectArete(chooseAreteAtLevel(board, ComputerLevel::beginner));
            board.removeSelectedArete(player);
        }
        const PlainPosition endgame = plainPositionOf(board);
        const std::vector<int> values = subsetCutValues(endgame);
        EdgeList edges(endgame.ends.begin(), endgame.ends.end());
        const int first = static_cast<int>(board.listSommets.size());
        for (int k = 0; k < 30; ++k)
            edges.push_back({first + 2 * k, first + 2 * k + 1});
        const auto big = makeBoard(edges);
        ExactSearch search(liveLinksOf(*big));
        ASSERT_GT(search.links().planetCount, 64) << "seed " << seed;
        EXPECT_EQ(search.value(), *std::max_element(values.begin(), values.end()))
            << "seed " << seed;
        for (std::size_t k = 0; k < values.size(); ++k)
            EXPECT_EQ(search.valueOfCut(static_cast<int>(k)), values[k])
                << "seed " << seed << ", link " << k;
        ++positions;
    }
    RecordProperty("positions", positions);
}

} // namespace
} // namespace vx::test
