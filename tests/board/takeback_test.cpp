// Taking cuts back on the board: each undo gives back exactly the position before the cut.
#include <gtest/gtest.h>

#include "boardbuilder.h"
#include "core/assertion.h"
#include "core/random.h"

namespace vx {
namespace {

using test::makeBoard;
using test::RecordingObserver;

// Everything a cut can change, and what the computer reads.
struct Position {
    std::vector<int> degrees, componentIds;
    std::vector<bool> removed, selected;
    Tadjacency adjacency;
    int componentCount = 0;
    int selectedNumber = -1;
    int score1 = 0, score2 = 0;
    bool operator==(const Position&) const = default;
};

Position positionOf(const Tgraphe& board, const Tplayer& p1, const Tplayer& p2) {
    Position p;
    for (const auto& s : board.listSommets) {
        p.degrees.push_back(s->degree);
        p.componentIds.push_back(s->componentId);
    }
    for (const auto& e : board.listAretes) {
        p.removed.push_back(e->removed);
        p.selected.push_back(e->selected);
    }
    p.adjacency = board.adjacency;
    p.componentCount = board.componentCount;
    p.selectedNumber = board.selectedArete ? board.selectedArete->number : -1;
    p.score1 = p1.score;
    p.score2 = p2.score;
    return p;
}

TArete* randomLive(const Tgraphe& board) {
    int k = randomInt(board.liveAreteCount());
    for (const auto& e : board.listAretes)
        if (!e->removed && k-- == 0)
            return e.get();
    return nullptr;
}

struct GameCase {
    int planets;
    std::uint64_t seed;
};

class BoardTakeBack : public ::testing::TestWithParam<GameCase> {};

// Random cuts by two alternating players to the end of the game, then every cut taken back
// in reverse: after each undo the position is the one before that cut, field for field.
TEST_P(BoardTakeBack, UndoingEveryCutRetracesEveryPosition) {
    const GameCase c = GetParam();
    seedRandom(c.seed);
    Tgraphe board;
    board.generate(c.planets);
    Tplayer players[2];
    std::vector<Position> before;
    std::vector<std::pair<TArete*, int>> cuts;
    for (int turn = 0; board.hasAreteLeft(); turn = 1 - turn) {
        before.push_back(positionOf(board, players[0], players[1]));
        TArete* e = randomLive(board);
        board.selectArete(e);
        board.removeSelectedArete(players[turn]);
        cuts.push_back({e, turn});
    }
    ASSERT_FALSE(cuts.empty());
    // A finished game: every planet captured; a pending selection is dropped by an undo.
    board.selectArete(nullptr);
    while (!cuts.empty()) {
        auto [e, seat] = cuts.back();
        cuts.pop_back();
        board.restoreArete(*e, players[seat]);
        ASSERT_TRUE(positionOf(board, players[0], players[1]) == before.back())
            << "after taking back the cut of edge " << e->number << " (" << cuts.size()
            << " cuts left), " << c.planets << " planets, seed " << c.seed;
        before.pop_back();
    }
    EXPECT_EQ(players[0].score, 0);
    EXPECT_EQ(players[1].score, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BoardTakeBack,
                         ::testing::Values(GameCase{2, 1}, GameCase{3, 2}, GameCase{6, 3},
                                           GameCase{12, 4}, GameCase{20, 5}, GameCase{20, 6},
                                           GameCase{45, 7}, GameCase{100, 8}),
                         [](const auto& info) {
                             return std::to_string(info.param.planets) + "planets_seed" +
                                    std::to_string(info.param.seed);
                         });

struct UndoCase {
    const char* name;
    int planets;
    std::vector<std::pair<int, int>> edges;
    std::vector<int> cuts;  // edge numbers, cut by player 0 and 1 in turn
    std::vector<std::string> undoEvents;  // of taking back the last cut
    int scoreBack;  // what the last cut's author gives back
};

void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.name; }

class UndoEffects : public ::testing::TestWithParam<UndoCase> {};

// The view hears of the edge coming back, and of each planet the cut had captured, once.
TEST_P(UndoEffects, TheViewHearsOfTheEdgeAndEachPlanetLiveAgain) {
    const UndoCase& c = GetParam();
    RecordingObserver seen;
    auto board = makeBoard(c.planets, c.edges, &seen);
    Tplayer players[2];
    int seat = 0;
    for (int n : c.cuts) {
        board->selectArete(&board->arete(n));
        board->removeSelectedArete(players[seat]);
        seat = 1 - seat;
    }
    const int author = 1 - seat;
    const int scoreBefore = players[author].score;
    seen.events.clear();
    board->restoreArete(board->arete(c.cuts.back()), players[author]);
    EXPECT_EQ(seen.events, c.undoEvents);
    EXPECT_EQ(scoreBefore - players[author].score, c.scoreBack);
    EXPECT_FALSE(board->arete(c.cuts.back()).removed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UndoEffects,
    ::testing::Values(
        UndoCase{"noCapture", 3, {{0, 1}, {1, 2}, {2, 0}}, {0}, {"restored e0"}, 0},
        UndoCase{"oneCapture", 3, {{0, 1}, {1, 2}}, {0}, {"live again s0", "restored e0"}, 1},
        UndoCase{"doubleCapture", 2, {{0, 1}}, {0}, {"live again s1", "live again s0", "restored e0"}, 2},
        UndoCase{"secondPlayersCapture", 3, {{0, 1}, {1, 2}}, {0, 1},
                 {"live again s2", "live again s1", "restored e1"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Relabelling after an undo joins what the cut had split, numbered from the lowest planet.
TEST(BoardTakeBackLabels, ComponentsJoinAgainWhenTheBridgeComesBack) {
    auto board = makeBoard(4, {{0, 1}, {1, 2}, {2, 3}});
    Tplayer p;
    board->selectArete(&board->arete(1));
    board->removeSelectedArete(p);
    ASSERT_EQ(board->componentCount, 2);
    board->restoreArete(board->arete(1), p);
    EXPECT_EQ(board->componentCount, 1);
    EXPECT_EQ(test::componentIds(*board), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(board->adjacency[1][2], 1);
    EXPECT_EQ(board->adjacency[2][1], 1);
}

TEST(BoardTakeBackLabels, ALiveEdgeCannotBeTakenBack) {
    auto board = makeBoard(2, {{0, 1}});
    Tplayer p;
    EXPECT_THROW(board->restoreArete(board->arete(0), p), AssertFailure);
    EXPECT_EQ(board->sommet(0).degree, 1);
    EXPECT_EQ(p.score, 0);
}

} // namespace
} // namespace vx
