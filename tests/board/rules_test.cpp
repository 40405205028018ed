/*
 * Checks the rules of cutting on hand-built and generated boards: which planets a cut captures,
 * how the mover's score grows, the order of observer events, selection, live counts, and how
 * planets and edges are added. The parameterised Cut cases record observer events through
 * RecordingObserver and compare them in order. The whole-game test checks that capturesOfCut,
 * called before a cut, predicts the score that cut then adds. Boards come from makeBoard, or from
 * Tgraphe::generate after seedRandom, so every random run repeats.
 */
#include <gtest/gtest.h>

#include "board/capture.h"
#include "board/graphe.h"
#include "core/random.h"
#include "boardbuilder.h"

namespace vx {
namespace {

using test::makeBoard;
using test::RecordingObserver;
using Strings = std::vector<std::string>;

// One cut on a small board: who gets captured, what the mover scores, which effects follow.
struct CutCase {
    // Test name, printed by PrintTo and used as the generated test's suffix.
    const char* name;
    int planets;
    std::vector<std::pair<int, int>> edges;
    // Position of the edge to cut in the board's edge list, as passed to arete().
    int cutEdge;
    // Planets the cut should capture, which is both the capturesOfCut count and the score added.
    int scored;
    // Observer events expected from the removal alone, in order; events from building and
    // selecting are cleared before the cut.
    Strings effects;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

class Cut : public ::testing::TestWithParam<CutCase> {};

TEST_P(Cut, ScoresAndRequestsEffectsInOrder) {
    const CutCase& c = GetParam();
    RecordingObserver rec;
    auto board = makeBoard(c.planets, c.edges, &rec);
    Tplayer mover, other;
    mover.score = 5; // scores add to what the player already holds
    rec.events.clear();
    board->selectArete(&board->arete(c.cutEdge));
    // Cleared again after selecting, so the selection's own event does not show up among the cut's
    // effects.
    rec.events.clear();
    // Counted while the edge is still live; comparing it with the score afterwards checks that the
    // prediction matches the rule.
    const int counted = capturesOfCut(board->arete(c.cutEdge));

    board->removeSelectedArete(mover);

    EXPECT_EQ(counted, c.scored) << "the count ahead of the cut";
    EXPECT_EQ(mover.score, 5 + c.scored);
    // other is never passed in, so it must stay at 0: the credit goes only to the player handed to
    // the removal.
    EXPECT_EQ(other.score, 0);
    EXPECT_EQ(rec.events, c.effects);
    // The removed edge keeps its slot; removal flags it, drops its selection and leaves nothing
    // selected.
    EXPECT_TRUE(board->arete(c.cutEdge).removed);
    EXPECT_FALSE(board->arete(c.cutEdge).selected);
    EXPECT_EQ(board->selectedArete, nullptr);
}

// In the reversed case e0 joins 2 to 1, so its first end is planet 2 and that is the one captured.
// In the lone pair e0 joins 3 to 1 and both ends fall to degree 0; they are captured in the edge's
// own end order, 3 then 1, each followed by its credit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Cut,
    ::testing::Values(CutCase{"triangleCapturesNothing",
                              3,
                              {{0, 1}, {0, 2}, {1, 2}},
                              1,
                              0,
                              {"cut e1"}},
                      CutCase{"pathEndCapturesFirstPlanet",
                              3,
                              {{0, 1}, {1, 2}},
                              0,
                              1,
                              {"cut e0", "captured s0", "credited s0"}},
                      CutCase{"pathEndCapturesSecondPlanet",
                              3,
                              {{0, 1}, {1, 2}},
                              1,
                              1,
                              {"cut e1", "captured s2", "credited s2"}},
                      CutCase{"reversedEdgeCapturesFirstPlanet",
                              3,
                              {{2, 1}, {1, 0}},
                              0,
                              1,
                              {"cut e0", "captured s2", "credited s2"}},
                      CutCase{"lonePairCapturesBothFirstThenSecond",
                              4,
                              {{3, 1}, {0, 2}},
                              0,
                              2,
                              {"cut e0", "captured s3", "credited s3",
                               "captured s1", "credited s1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the computer counts ahead of a cut is what the cut then scores, on whole games of
// generated boards cut in a seeded random order down to the last link.
TEST(Cut, CapturesCountedAheadAreWhatEveryCutScores) {
    // Three seeds, each a whole game of 24 planets cut until no live edge is left.
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        seedRandom(seed);
        // No observer: only scores are compared here.
        Tgraphe board(nullptr);
        board.generate(24);
        Tplayer mover;
        while (board.hasAreteLeft()) {
            std::vector<TArete*> live;
            for (const auto& e : board.listAretes)
                if (!e->removed) live.push_back(e.get());
            // randomInt(n) indexes into live, so the pick is among live edges only; the seed makes
            // the cut order repeat.
            TArete* e = live[static_cast<std::size_t>(randomInt(static_cast<int>(live.size())))];
            const int counted = capturesOfCut(*e);
            const int before = mover.score;
            board.removeAreteBetween(e->sommet1->index, e->sommet2->index, mover);
            // The mover is the same player throughout, so the score difference isolates this one
            // cut's captures.
            ASSERT_EQ(counted, mover.score - before) << "seed " << seed << ", edge " << e->number;
        }
    }
}

TEST(Cut, DegreesDropAndCapturedPlanetsStayCaptured) {
    auto board = makeBoard(3, {{0, 1}, {1, 2}});
    Tplayer p;
    // On the path 0-1-2, cutting 0-1 leaves planet 0 with no edge, so it is captured, while planet
    // 1 keeps its link to 2.
    board->removeAreteBetween(0, 1, p);
    EXPECT_EQ(board->sommet(0).degree, 0);
    EXPECT_EQ(board->sommet(1).degree, 1);
    EXPECT_TRUE(board->sommet(0).isCaptured());
    EXPECT_FALSE(board->sommet(1).isCaptured());
    // A captured planet loses nothing more and scores nothing more.
    board->sommet(0).loseArete(p);
    EXPECT_EQ(board->sommet(0).degree, 0);
    EXPECT_EQ(p.score, 1);
}

TEST(Cut, CreditGoesToThePlayerPassedIn) {
    auto board = makeBoard(4, {{0, 1}, {2, 3}});
    Tplayer a, b;
    // Each cut isolates a two-planet pair and captures both ends, so each player gets 2; the
    // second call names its ends in reverse order.
    board->removeAreteBetween(0, 1, a);
    board->removeAreteBetween(3, 2, b);
    EXPECT_EQ(a.score, 2);
    EXPECT_EQ(b.score, 2);
}

TEST(RemoveAreteBetween, FindsTheEdgeFromEitherEnd) {
    auto board = makeBoard(3, {{0, 2}, {1, 2}});
    Tplayer p;
    // Ends given in reverse still find edge 0 (0-2); both mirrored adjacency cells are cleared,
    // and the other edge's cell stays 1.
    board->removeAreteBetween(2, 0, p);
    EXPECT_TRUE(board->arete(0).removed);
    EXPECT_FALSE(board->arete(1).removed);
    EXPECT_EQ(board->adjacency[0][2], 0);
    EXPECT_EQ(board->adjacency[2][0], 0);
    EXPECT_EQ(board->adjacency[1][2], 1);
}

TEST(RemoveAreteBetween, UnjoinedPairChangesNothing) {
    RecordingObserver rec;
    auto board = makeBoard(3, {{0, 1}}, &rec);
    rec.events.clear();
    Tplayer p;
    // Neither pair is joined, so no edge is found: no events, no degree change and no score.
    board->removeAreteBetween(0, 2, p);
    board->removeAreteBetween(1, 2, p);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_FALSE(board->arete(0).removed);
    EXPECT_EQ(board->sommet(0).degree, 1);
    EXPECT_EQ(p.score, 0);
}

TEST(Selection, SelectingRequestsTheSampleAndMovesTheFlag) {
    RecordingObserver rec;
    auto board = makeBoard(3, {{0, 1}, {1, 2}}, &rec);
    rec.events.clear();
    board->selectArete(&board->arete(0));
    // Selecting e1 clears e0's flag, so only one edge is selected at a time.
    board->selectArete(&board->arete(1));
    EXPECT_EQ(board->selectedArete, &board->arete(1));
    EXPECT_FALSE(board->arete(0).selected);
    EXPECT_TRUE(board->arete(1).selected);
    // Selecting the selected edge again sets it again and plays the sample again.
    board->selectArete(&board->arete(1));
    EXPECT_TRUE(board->arete(1).selected);
    // One lit event for each selectArete call with an edge, repeats included.
    EXPECT_EQ(rec.events, (Strings{"lit e0", "lit e1", "lit e1"}));
}

TEST(Selection, SelectingNoneOnlyClears) {
    RecordingObserver rec;
    auto board = makeBoard(2, {{0, 1}}, &rec);
    board->selectArete(&board->arete(0));
    rec.events.clear();
    // Passing nullptr clears the selection silently, with no event.
    board->selectArete(nullptr);
    EXPECT_EQ(board->selectedArete, nullptr);
    EXPECT_FALSE(board->arete(0).selected);
    EXPECT_TRUE(rec.events.empty());
    // With nothing selected it is harmless too.
    board->selectArete(nullptr);
    board->clearSelection();
    EXPECT_EQ(board->selectedArete, nullptr);
    EXPECT_TRUE(rec.events.empty());
}

TEST(HasAreteLeft, FalseWithoutEdgesAndAfterTheLastCut) {
    // A lone planet with no edge means no edges left and one component, and its degree of 0 counts
    // as captured from the start.
    auto empty = makeBoard(1, {});
    EXPECT_FALSE(empty->hasAreteLeft());
    EXPECT_EQ(empty->componentCount, 1);
    EXPECT_TRUE(empty->sommet(0).isCaptured());

    auto board = makeBoard(3, {{0, 1}, {1, 2}});
    Tplayer p;
    EXPECT_TRUE(board->hasAreteLeft());
    // Cutting 1-2 captures planet 2 (score 1); the cut of 0-1 then captures both 0 and 1, giving 3
    // in all.
    board->removeAreteBetween(1, 2, p);
    EXPECT_TRUE(board->hasAreteLeft());
    board->removeAreteBetween(0, 1, p);
    EXPECT_FALSE(board->hasAreteLeft());
    EXPECT_EQ(p.score, 3);
}

// The planets still linked and the live edges, as each cut and its take-back change them; a
// planet generated without an edge never counts.
TEST(LiveCounts, FollowEveryCutAndTakeBack) {
    auto board = makeBoard(5, {{0, 1}, {1, 2}, {2, 3}});
    Tplayer p;
    // Planet 4 has no edge, so only the four planets on the path count as live.
    EXPECT_EQ(board->liveSommetCount(), 4);
    EXPECT_EQ(board->liveAreteCount(), 3);
    // The middle edge captures nobody.
    board->removeAreteBetween(1, 2, p);
    EXPECT_EQ(board->liveSommetCount(), 4);
    EXPECT_EQ(board->liveAreteCount(), 2);
    // Cutting 0-1 after 1-2 leaves planets 0 and 1 with no edges, so they are captured; two live
    // planets and the edge 2-3 remain.
    board->removeAreteBetween(0, 1, p);
    EXPECT_EQ(board->liveSommetCount(), 2);
    EXPECT_EQ(board->liveAreteCount(), 1);
    TArete* last = nullptr;
    // The only pair of indices summing to 1 is 0 and 1, which picks out the edge 0-1 whichever end
    // comes first.
    for (const auto& e : board->listAretes)
        if (e->sommet1->index + e->sommet2->index == 1)
            last = e.get();
    ASSERT_NE(last, nullptr);
    // Restoring the edge makes planets 0 and 1 live again and takes their 2 points back, so the
    // score returns to 0.
    board->restoreArete(*last, p);
    EXPECT_EQ(board->liveSommetCount(), 4);
    EXPECT_EQ(board->liveAreteCount(), 2);
    board->removeAreteBetween(0, 1, p);
    board->removeAreteBetween(2, 3, p);
    EXPECT_EQ(board->liveSommetCount(), 0);
    EXPECT_EQ(board->liveAreteCount(), 0);
    // The last two cuts each capture a pair: 2 plus 2 after the take-back.
    EXPECT_EQ(p.score, 4);
}

TEST(AddArete, SecondLinkOfAPairInEitherOrderChangesNothing) {
    RecordingObserver rec;
    Tgraphe board(&rec);
    for (int k = 0; k < 3; ++k)
        board.addSommet(0, static_cast<float>(k), 0);
    board.addArete(0, 2);
    // Repeats in either order are ignored: one edge, degree 1 at each end, the ends in the first
    // call's order and a single created event.
    board.addArete(0, 2);
    board.addArete(2, 0);
    ASSERT_EQ(board.listAretes.size(), 1u);
    EXPECT_EQ(board.arete(0).sommet1, &board.sommet(0));
    EXPECT_EQ(board.arete(0).sommet2, &board.sommet(2));
    EXPECT_EQ(board.sommet(0).degree, 1);
    EXPECT_EQ(board.sommet(2).degree, 1);
    EXPECT_EQ(rec.events, (Strings{"created s0", "created s1", "created s2", "created e0"}));
}

TEST(AddArete, RemovedEdgeStillBlocksItsPair) {
    auto board = makeBoard(3, {{0, 1}, {1, 2}});
    Tplayer p;
    board->removeAreteBetween(0, 1, p);
    // A removed edge still occupies its pair, so re-adding 1-0 makes no new edge and does not give
    // planet 0 its degree back.
    board->addArete(1, 0);
    EXPECT_EQ(board->listAretes.size(), 2u);
    EXPECT_EQ(board->sommet(0).degree, 0);
}

TEST(AddSommet, DoublesXAndYAndNumbersInOrder) {
    Tgraphe board;
    // x and y are doubled and z is kept: (1.5, -2, 3) becomes (3, -4, 3).
    Tsommet& a = board.addSommet(1.5f, -2, 3);
    Tsommet& b = board.addSommet(0, 0, 0);
    EXPECT_EQ(a.position, Vec3(3, -4, 3));
    EXPECT_EQ(a.index, 0);
    EXPECT_EQ(b.index, 1);
    EXPECT_EQ(a.degree, 0);
    // The radius is drawn in [0.5, 0.6), so only its range is checked.
    EXPECT_GE(a.radius, 0.5f);
    EXPECT_LT(a.radius, 0.6f);
}

TEST(AreteGeometry, LengthAndMidpoint) {
    Tgraphe board;
    board.addSommet(0, 0, 0);
    board.addSommet(1.5f, 2, 0); // at (3, 4, 0)
    board.addArete(0, 1);
    // A 3-4-5 triangle: the length is 5 and the midpoint is half of (3, 4, 0).
    EXPECT_FLOAT_EQ(board.arete(0).currentLength(), 5.0f);
    EXPECT_EQ(board.arete(0).midpoint(), Vec3(1.5f, 2, 0));
    // The rest length is random, so only its range [1.5, 2.5) is checked.
    EXPECT_GE(board.arete(0).restLength, 1.5f);
    EXPECT_LT(board.arete(0).restLength, 2.5f);
}

} // namespace
} // namespace vx
