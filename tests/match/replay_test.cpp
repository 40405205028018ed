// Watching a kept game again: the replay's steps are the positions the record went through, a
// step forward and back on a shown match lands on them exactly, and playing on from a step gives
// the game as it stood there.
#include <gtest/gtest.h>

#include "board/boardtext.h"
#include "core/random.h"
#include "match/gamerecord.h"
#include "match/headlessplay.h"
#include "match/replaycursor.h"
#include "matchfixture.h"

namespace vx {
namespace {

using test::seatsOf;

// A whole game between two persons, with take-backs now and then, so that the record holds cuts
// that do not stand.
GameRecord playedRecord(std::uint64_t seed, int planets) {
    seedRandom(seed);
    HeadlessHost host;
    host.logging = false;
    MatchController match(host);
    match.newGame(seatsOf(true, false, planets, ComputerLevel::normal, ComputerLevel::easy));
    while (match.gameInProgress()) {
        if (match.computerToMove()) {
            EXPECT_TRUE(match.playPlannedCut());
        } else if (randomInt(6) == 0 && match.canTakeBack()) {
            EXPECT_TRUE(match.takeBack());
        } else if (randomInt(9) == 0) {
            match.giveHint();
        } else {
            EXPECT_EQ(match.cut(match.currentSeat(), randomLiveArete(*match.board())->number),
                      CutRefusal::none);
        }
    }
    return recordOf(match, "2026-12-16T16:30:05Z", seed);
}

struct Shown {
    std::string board;
    std::int32_t score1, score2;
    int seatToMove;
    bool over;
};

Shown shownBy(const MatchController& m) {
    return {boardText(*m.board()), m.score(0), m.score(1), m.currentSeat(),
            !m.board()->hasAreteLeft()};
}

Shown shownBy(const RecordPosition& p) {
    return {boardText(*p.board), p.players[0].score, p.players[1].score, p.seatToMove,
            !p.board->hasAreteLeft()};
}

void expectSame(const Shown& a, const Shown& b, const std::string& where) {
    EXPECT_EQ(a.board, b.board) << where;
    EXPECT_EQ(a.score1, b.score1) << where;
    EXPECT_EQ(a.score2, b.score2) << where;
    EXPECT_EQ(a.over, b.over) << where;
    // Once the last link is gone nobody is to move.
    if (!a.over)
        EXPECT_EQ(a.seatToMove, b.seatToMove) << where;
}

// Every step of the replay is a position the record went through: the position after the event
// that made its last standing cut (after the take-backs that came back to it, the same board).
TEST(ReplayCursor, StepsAreThePositionsOfTheRecord) {
    bool sawTakeBackAnywhere = false;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        const GameRecord record = playedRecord(seed, 6 + static_cast<int>(seed) * 4);
        const ReplayCursor cursor(record);
        ASSERT_GT(cursor.stepCount(), 0);
        bool& sawTakeBack = sawTakeBackAnywhere;
        for (std::size_t i = 0; i <= record.events.size(); ++i) {
            const RecordPosition there = positionAfter(record, i);
            sawTakeBack |= i > 0 && record.events[i - 1].kind == MatchEventKind::takeBack;
            // Positions whose cuts begin the standing line are replay steps.
            const std::vector<MatchEvent> line = cursor.eventsTo(static_cast<int>(there.cuts.size()));
            if (there.cuts != line)
                continue;
            const int step = static_cast<int>(there.cuts.size());
            Shown want = shownBy(there);
            Shown got = shownBy(cursor.positionAt(step));
            expectSame(got, want, "seed " + std::to_string(seed) + " event " + std::to_string(i));
        }
        const RecordPosition end = cursor.positionAt(cursor.stepCount());
        EXPECT_FALSE(end.board->hasAreteLeft());
        EXPECT_EQ(end.players[0].score, (*record.result)[0]);
        EXPECT_EQ(end.players[1].score, (*record.result)[1]);
    }
    // The games above hold take-backs, or the standing line would be every cut of the record.
    EXPECT_TRUE(sawTakeBackAnywhere);
}

TEST(ReplayCursor, StepsStopAtBothEnds) {
    ReplayCursor cursor(playedRecord(3, 8));
    EXPECT_FALSE(cursor.back());
    EXPECT_EQ(cursor.step(), 0);
    while (cursor.forward()) {}
    EXPECT_TRUE(cursor.atEnd());
    EXPECT_FALSE(cursor.forward());
    cursor.seek(-5);
    EXPECT_EQ(cursor.step(), 0);
    cursor.seek(cursor.stepCount() + 9);
    EXPECT_EQ(cursor.step(), cursor.stepCount());
}

// The shown match walked forward to the end, back to the start and through random jumps is at
// every step the cursor's position, the finished board included (a take-back cannot leave it).
TEST(ReplayOnAMatch, ForwardBackAndJumpsShowTheExactPositions) {
    for (std::uint64_t seed = 11; seed <= 14; ++seed) {
        const GameRecord record = playedRecord(seed, 12 + static_cast<int>(seed));
        const ReplayCursor cursor(record);
        HeadlessHost host;
        host.logging = false;
        MatchController match(host);
        int at = 0;
        ASSERT_TRUE(moveReplay(match, cursor, -1, 0));
        auto goTo = [&](int to) {
            ASSERT_TRUE(moveReplay(match, cursor, at, to)) << "from " << at << " to " << to;
            at = to;
            expectSame(shownBy(match), shownBy(cursor.positionAt(to)),
                       "seed " + std::to_string(seed) + " step " + std::to_string(to));
            EXPECT_EQ(match.seatIsPerson(0) && match.seatIsPerson(1), true);
        };
        for (int s = 1; s <= cursor.stepCount(); ++s)
            goTo(s);
        EXPECT_FALSE(match.gameInProgress());
        for (int s = cursor.stepCount() - 1; s >= 0; --s)
            goTo(s);
        seedRandom(seed);
        for (int k = 0; k < 20; ++k)
            goTo(randomInt(cursor.stepCount() + 1));
    }
}

// Playing on from a step: the game with the record's seats, standing where the record stood,
// its computer planning the cut it would make there, and going on to the end.
TEST(ReplayOnAMatch, PlayOnFromAStepIsTheRecordsGameThere) {
    const GameRecord record = playedRecord(21, 20);
    const ReplayCursor cursor(record);
    for (int step : {0, 1, cursor.stepCount() / 2, cursor.stepCount() - 1}) {
        HeadlessHost host;
        host.logging = false;
        MatchController match(host);
        ASSERT_TRUE(playOnFrom(match, cursor, step));
        expectSame(shownBy(match), shownBy(cursor.positionAt(step)), "step " + std::to_string(step));
        EXPECT_EQ(match.setup(), record.setup);
        EXPECT_EQ(match.startPosition(), record.start);
        EXPECT_EQ(match.openerOfGame(), record.opener);
        EXPECT_EQ(match.cutHistory().size(), static_cast<std::size_t>(step));
        EXPECT_TRUE(match.gameInProgress());
        EXPECT_EQ(match.computerToMove(), match.plannedCut() >= 0);
        // The game goes on as any other.
        while (match.gameInProgress()) {
            if (match.computerToMove())
                ASSERT_TRUE(match.playPlannedCut());
            else
                ASSERT_EQ(match.cut(match.currentSeat(), randomLiveArete(*match.board())->number),
                          CutRefusal::none);
        }
        const RecordPosition there = cursor.positionAt(step);
        EXPECT_GE(match.score(0), there.players[0].score);
        EXPECT_GE(match.score(1), there.players[1].score);
    }
}

} // namespace
} // namespace vx
