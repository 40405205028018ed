// Take-backs and hints in the match: a take-back gives the person back the position, the scores
// and the turn of their previous move, and a hint lights a best cut.
#include <gtest/gtest.h>

#include <map>

#include "core/random.h"
#include "match/headlessplay.h"
#include "matchfixture.h"

namespace vx {
namespace {

// Everything a take-back must give back.
struct MatchState {
    std::vector<int> degrees, componentIds;
    std::vector<bool> removed;
    Tadjacency adjacency;
    int componentCount = 0;
    int score1 = 0, score2 = 0;
    int currentPlayer = 0;
    std::size_t cutsMade = 0;
    bool operator==(const MatchState&) const = default;
};

MatchState stateOf(const MatchController& match) {
    MatchState s;
    for (const auto& p : match.board()->listSommets) {
        s.degrees.push_back(p->degree);
        s.componentIds.push_back(p->componentId);
    }
    for (const auto& e : match.board()->listAretes)
        s.removed.push_back(e->removed);
    s.adjacency = match.board()->adjacency;
    s.componentCount = match.board()->componentCount;
    s.score1 = match.score(0);
    s.score2 = match.score(1);
    s.currentPlayer = match.currentSeat();
    s.cutsMade = match.cutHistory().size();
    return s;
}

struct SeatsCase {
    const char* name;
    bool human1, human2;
    int planets;
    std::uint64_t seed;
};

void PrintTo(const SeatsCase& c, std::ostream* os) { *os << c.name; }

class TakeBackGames : public test::MatchFixture, public ::testing::WithParamInterface<SeatsCase> {
  protected:
    // Plays the seeded game; stops at the start of the person's turn number `stopAt` (counting
    // from 0) or at the end. Returns the state at the start of every person's turn and the
    // edges the computer cut, in order.
    std::vector<MatchState> play(int stopAt, std::vector<int>& computerCuts) {
        const SeatsCase& c = GetParam();
        host.logging = false;
        // Each run of the game opens alike, though the run before may have finished a game:
        // a board without a link ends as it starts and hands the opening on.
        if (match.firstSeat() != 0)
            match.newGameOn(test::seatsOf(true, true), readBoardText("1\n").board);
        seedRandom(c.seed);
        match.newGame(test::seatsOf(c.human1, c.human2, c.planets));
        std::vector<MatchState> turns;
        while (match.gameInProgress()) {
            if (match.seatIsComputer(match.currentSeat())) {
                computerCuts.push_back(match.plannedCut());
                EXPECT_TRUE(match.playPlannedCut());
                continue;
            }
            turns.push_back(stateOf(match));
            if (static_cast<int>(turns.size()) - 1 == stopAt)
                break;
            humanCuts(randomLiveArete(*match.board())->number);
        }
        return turns;
    }
};

// The person's turns of a whole seeded game; then the same game again, stopped at the last of
// them and taken back turn by turn to the first: each take-back lands exactly on the position,
// scores and turn of the person's previous move. Replaying the same cuts then makes the
// computer answer as it did the first time.
TEST_P(TakeBackGames, EachTakeBackReturnsToThePersonsPreviousTurn) {
    std::vector<int> fullGameComputerCuts;
    const auto allTurns = play(-1, fullGameComputerCuts);
    ASSERT_GE(allTurns.size(), 2u) << "too short a game to take anything back";
    const int last = static_cast<int>(allTurns.size()) - 1;
    std::vector<int> computerCuts;
    auto turns = play(last, computerCuts);
    ASSERT_TRUE(match.gameInProgress());
    ASSERT_EQ(turns.size(), allTurns.size());
    for (int k = last - 1; k >= 0; --k) {
        ASSERT_TRUE(match.canTakeBack()) << "at the person's turn " << k + 1;
        ASSERT_TRUE(match.takeBack());
        ASSERT_TRUE(stateOf(match) == allTurns[static_cast<std::size_t>(k)])
            << "taking back to the person's turn " << k;
        EXPECT_EQ(match.board()->selectedArete, nullptr);
        EXPECT_EQ(match.plannedCut(), -1);
    }
    EXPECT_FALSE(match.canTakeBack()) << "nothing of a person's is left to take back";
    EXPECT_FALSE(match.takeBack());
    EXPECT_TRUE(stateOf(match) == allTurns.front());
    EXPECT_EQ(match.takeBacks(), last);

    // The same person's cuts from here: the computer cuts what it cut the first time.
    std::vector<int> replayed(computerCuts.begin(),
                              computerCuts.begin() +
                                  static_cast<long>(allTurns.front().cutsMade));
    std::vector<int> personCuts;
    {
        // The person's cuts of the first run, read from a fresh run of the same seed.
        HeadlessHost h2;
        h2.logging = false;
        MatchController m2(h2);
        seedRandom(GetParam().seed);
        m2.newGame(match.setup());
        while (m2.gameInProgress()) {
            if (m2.seatIsComputer(m2.currentSeat())) {
                ASSERT_TRUE(m2.playPlannedCut());
                continue;
            }
            TArete* e = randomLiveArete(*m2.board());
            personCuts.push_back(e->number);
            ASSERT_EQ(m2.cut(m2.currentSeat(), e->number), CutRefusal::none);
        }
    }
    std::size_t next = 0;
    while (match.gameInProgress()) {
        if (match.seatIsComputer(match.currentSeat())) {
            replayed.push_back(match.plannedCut());
            ASSERT_TRUE(match.playPlannedCut());
            continue;
        }
        ASSERT_LT(next, personCuts.size());
        humanCuts(personCuts[next++]);
    }
    EXPECT_EQ(replayed, fullGameComputerCuts);
    EXPECT_FALSE(match.canTakeBack()) << "a finished game is not taken back";
}

INSTANTIATE_TEST_SUITE_P(
    Seats, TakeBackGames,
    ::testing::Values(SeatsCase{"personOpensAgainstComputer8", true, false, 8, 11},
                      SeatsCase{"personOpensAgainstComputer20", true, false, 20, 12},
                      SeatsCase{"computerOpensAgainstPerson20", false, true, 20, 13},
                      SeatsCase{"computerOpensAgainstPerson45", false, true, 45, 14},
                      SeatsCase{"twoPeople12", true, true, 12, 15},
                      SeatsCase{"twoPeople30", true, true, 30, 16}),
    [](const auto& info) { return std::string(info.param.name); });

using test::MatchFixture;

// Against another person each take-back is one cut, and the turn goes to its author.
TEST_F(MatchFixture, BetweenTwoPeopleATakeBackIsOneCut) {
    startHumanGameOn("4\n0 1\n1 2\n2 3\n");
    const int opener = match.currentSeat();
    humanCuts(0);
    humanCuts(2);
    ASSERT_EQ(match.score(opener), 1);
    ASSERT_EQ(match.score(1 - opener), 1);
    ASSERT_TRUE(match.takeBack());
    EXPECT_EQ(match.currentSeat(), 1 - opener);
    EXPECT_FALSE(match.board()->arete(2).removed);
    EXPECT_TRUE(match.board()->arete(0).removed);
    EXPECT_EQ(match.score(1 - opener), 0);
    EXPECT_EQ(match.score(opener), 1);
    ASSERT_TRUE(match.takeBack());
    EXPECT_EQ(match.currentSeat(), opener);
    EXPECT_EQ(match.score(opener), 0);
    EXPECT_FALSE(match.takeBack());
}

// Online, each side undoes exactly the cut the match's holder took back: a remote player's cut
// counts as a person's, whichever side asked.
TEST_F(MatchFixture, AgainstARemotePlayerATakeBackIsOneCut) {
    for (int remote = 0; remote < 2; ++remote) {
        SCOPED_TRACE(remote);
        auto r = readBoardText("4\n0 1\n1 2\n2 3\n");
        ASSERT_EQ(r.error, "");
        MatchSetup setup = test::seatsOf(true, true);
        setup.seats[static_cast<std::size_t>(remote)].kind = SeatKind::remote;
        match.newGameOn(setup, std::move(r.board));
        const int opener = match.currentSeat();
        humanCuts(0);
        humanCuts(2);
        ASSERT_TRUE(match.canTakeBack());
        ASSERT_TRUE(match.takeBack());
        EXPECT_EQ(match.currentSeat(), 1 - opener);
        EXPECT_FALSE(match.board()->arete(2).removed);
        EXPECT_TRUE(match.board()->arete(0).removed);
        ASSERT_TRUE(match.takeBack());
        EXPECT_EQ(match.currentSeat(), opener);
        EXPECT_EQ(match.cutHistory().size(), 0u);
    }
}

// In the computer's pause after a person's cut, a take-back gives the person that cut back and
// drops the cut the computer announced: it is never made.
TEST_F(MatchFixture, ATakeBackInTheComputersPauseDropsItsAnnouncedCut) {
    seedRandom(23);
    match.newGame(test::seatsOf(true, false, 12));
    if (match.currentSeat() != 0) ASSERT_TRUE(match.playPlannedCut());
    const auto before = stateOf(match);
    humanCuts(randomLiveArete(*match.board())->number);
    ASSERT_TRUE(match.computerToMove());
    ASSERT_GE(match.plannedCut(), 0);
    ASSERT_TRUE(match.canTakeBack());
    ASSERT_TRUE(match.takeBack());
    EXPECT_TRUE(stateOf(match) == before);
    EXPECT_EQ(match.plannedCut(), -1);
    EXPECT_FALSE(match.playPlannedCut()) << "the announced cut is gone";
    EXPECT_TRUE(stateOf(match) == before);
    EXPECT_EQ(match.takeBacks(), 1);
}

// Take-backs belong to a game in progress with a person's cut to take back.
TEST_F(MatchFixture, NoTakeBackOutsideAPersonsTurn) {
    struct Case {
        const char* name;
        bool human1, human2;
    };
    for (const Case c : {Case{"two computers", false, false}, Case{"computer opens", false, true}}) {
        seedRandom(21);
        match.newGame(test::seatsOf(c.human1, c.human2, 10));
        // The computer's first cut is made, the person has not cut yet (or nobody is a person).
        ASSERT_TRUE(match.playPlannedCut());
        const auto before = stateOf(match);
        EXPECT_FALSE(match.canTakeBack()) << c.name;
        EXPECT_FALSE(match.takeBack()) << c.name;
        EXPECT_TRUE(stateOf(match) == before) << c.name;
        EXPECT_EQ(match.takeBacks(), 0) << c.name;
    }
    // The game is over: its result stands.
    seedRandom(22);
    match.newGame(test::seatsOf(true, false, 10));
    playToEnd(match, randomLiveArete);
    const int total = match.totals()[0] + match.totals()[1];
    EXPECT_FALSE(match.takeBack());
    EXPECT_EQ(match.totals()[0] + match.totals()[1], total);
}

// A best cut of the position by exhaustive search: the mover's best score difference from here
// on, over every order of the remaining cuts (the turn passes after every cut).
class ExactValue {
  public:
    explicit ExactValue(const Tgraphe& board) {
        for (const auto& e : board.listAretes)
            if (!e->removed) edges_.push_back({e->sommet1->index, e->sommet2->index});
        degrees_.resize(board.listSommets.size());
        for (const auto& s : board.listSommets)
            degrees_[static_cast<std::size_t>(s->index)] = s->degree;
    }
    std::size_t liveCount() const { return edges_.size(); }
    // The value after cutting live edge k (in board order among the live ones), for the cutter.
    int valueOfCut(std::size_t k) { return cutValue(0, k); }
    int value() { return best(0); }

  private:
    int cutValue(std::uint32_t gone, std::size_t k) {
        auto deg = degrees_;
        for (std::size_t m = 0; m < edges_.size(); ++m)
            if (gone & (1u << m)) {
                --deg[static_cast<std::size_t>(edges_[m].first)];
                --deg[static_cast<std::size_t>(edges_[m].second)];
            }
        const int points = (deg[static_cast<std::size_t>(edges_[k].first)] == 1) +
                           (deg[static_cast<std::size_t>(edges_[k].second)] == 1);
        return points - best(gone | (1u << k));
    }
    int best(std::uint32_t gone) {
        if (gone == (1u << edges_.size()) - 1) return 0;
        if (auto it = memo_.find(gone); it != memo_.end()) return it->second;
        int v = -1000;
        for (std::size_t k = 0; k < edges_.size(); ++k)
            if (!(gone & (1u << k))) v = std::max(v, cutValue(gone, k));
        memo_[gone] = v;
        return v;
    }
    std::vector<std::pair<int, int>> edges_;
    std::vector<int> degrees_;
    std::map<std::uint32_t, int> memo_;
};

// On small positions of seeded games, the hinted link is one of the best cuts there are, it is
// lit as the pointer would light it, and each hint is counted.
TEST_F(MatchFixture, AHintLightsABestCut) {
    host.logging = false;
    int positions = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        match.newGame(test::seatsOf(true, true, static_cast<int>(4 + seed % 5)));
        while (match.gameInProgress()) {
            if (match.board()->liveAreteCount() <= 6) {
                ExactValue exact(*match.board());
                const int hintsBefore = match.hintsGiven();
                const TArete* lit = match.giveHint();
                ASSERT_NE(lit, nullptr);
                EXPECT_EQ(match.hintsGiven(), hintsBefore + 1);
                EXPECT_FALSE(lit->removed);
                std::size_t k = 0;
                for (const auto& e : match.board()->listAretes) {
                    if (e.get() == lit) break;
                    if (!e->removed) ++k;
                }
                EXPECT_EQ(exact.valueOfCut(k), exact.value())
                    << "seed " << seed << ": hinted edge " << lit->number << " is not a best cut"
                    << " with " << exact.liveCount() << " edges left";
                ++positions;
            }
            humanCuts(randomLiveArete(*match.board())->number);
        }
    }
    RecordProperty("positions", positions);
    EXPECT_GT(positions, 100);
}

TEST_F(MatchFixture, NoHintDuringTheComputersTurnOrAfterTheGame) {
    seedRandom(5);
    match.newGame(test::seatsOf(false, true, 8));
    const int computersEdge = match.plannedCut();
    ASSERT_GE(computersEdge, 0);
    EXPECT_EQ(match.giveHint(), nullptr);
    EXPECT_EQ(match.plannedCut(), computersEdge);
    playToEnd(match, randomLiveArete);
    EXPECT_EQ(match.giveHint(), nullptr);
    EXPECT_EQ(match.hintsGiven(), 0);
}

// The hints and take-backs of a game are reported with its result, with whether a person
// played it, and start again from nothing with the next game.
TEST_F(MatchFixture, HintsAndTakeBacksAreReportedWithTheResult) {
    struct Case {
        const char* name;
        bool human1, human2;
        int hints, takeBacks;
    };
    const Case cases[] = {
        {"person and computer", true, false, 2, 1},
        {"two people", true, true, 0, 3},
        {"two computers", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        seedRandom(31);
        host.logging = false;
        match.newGame(test::seatsOf(c.human1, c.human2, 12));
        EXPECT_EQ(match.hintsGiven(), 0);
        EXPECT_EQ(match.takeBacks(), 0);
        int hints = 0, takeBacks = 0;
        while (match.gameInProgress()) {
            const bool person = match.seatIsPerson(match.currentSeat());
            if (person && hints < c.hints) {
                if (const TArete* hinted = match.giveHint()) {
                    ++hints;
                    humanCuts(hinted->number);
                    continue;
                }
            }
            if (person && takeBacks < c.takeBacks && match.canTakeBack()) {
                ASSERT_TRUE(match.takeBack());
                ++takeBacks;
            }
            if (person)
                humanCuts(randomLiveArete(*match.board())->number);
            else
                ASSERT_TRUE(match.playPlannedCut());
        }
        ASSERT_TRUE(host.finished.has_value()) << c.name;
        EXPECT_EQ(host.finished->personPlayed, c.human1 || c.human2) << c.name;
        EXPECT_EQ(host.finished->hintsGiven, c.hints) << c.name;
        EXPECT_EQ(host.finished->takeBacks, c.takeBacks) << c.name;
    }
}

} // namespace
} // namespace vx
