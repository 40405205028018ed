// The player's record: games counted by the computer's level from the person's side, written
// and read back, and a damaged file refused with its line.
#include <gtest/gtest.h>

#include "records/playerrecord.h"

namespace vx {
namespace {

MatchSetup setupOf(SeatKind k0, SeatKind k1, ComputerLevel level) {
    MatchSetup s;
    s.seats = {Seat{k0, level}, Seat{k1, level}};
    return s;
}

TEST(PlayerRecordTest, CountsPersonAgainstComputerGamesFromThePersonsSide) {
    PlayerRecord r;
    // The person in seat 2 wins 12-8 against an expert, then draws in seat 1 against an easy.
    EXPECT_TRUE(r.count(setupOf(SeatKind::computer, SeatKind::person, ComputerLevel::expert), {8, 12}));
    EXPECT_TRUE(r.count(setupOf(SeatKind::person, SeatKind::computer, ComputerLevel::easy), {5, 5}));
    EXPECT_TRUE(r.count(setupOf(SeatKind::person, SeatKind::computer, ComputerLevel::expert), {3, 9}));
    // Two persons or two computers: nobody's record.
    EXPECT_FALSE(r.count(setupOf(SeatKind::person, SeatKind::person, ComputerLevel::easy), {1, 0}));
    EXPECT_FALSE(r.count(setupOf(SeatKind::computer, SeatKind::computer, ComputerLevel::easy), {1, 0}));
    EXPECT_EQ(r.against(ComputerLevel::expert), (LevelRecord{2, 1, 0, 1, 15}));
    EXPECT_EQ(r.against(ComputerLevel::easy), (LevelRecord{1, 0, 1, 0, 5}));
    EXPECT_EQ(r.against(ComputerLevel::normal), LevelRecord{});

    PlayerRecordRead read = readPlayerRecord(playerRecordText(r), "record.txt");
    EXPECT_EQ(read.error, "");
    EXPECT_TRUE(read.record == r);
}

TEST(PlayerRecordTest, DamagedLinesAreRefusedWithTheirLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"# mine\nnormal 5 3 1 1\n", "r.txt: line 2: a line reads"},
        {"normal 5 3 1 1 52\nhard 1 1 0 0 1\n", "r.txt: line 2: level \"hard\""},
        {"easy 2 1 1 0 3\neasy 2 1 1 0 3\n", "r.txt: line 2: a second line for easy"},
        {"expert 5 3 1 2 52\n", "r.txt: line 1: wins, draws and losses do not add up"},
        {"expert 1 1 0 0 -4\n", "r.txt: line 1: count \"-4\""},
        {"beginner 99999999999 0 0 0 0\n", "r.txt: line 1: count \"99999999999\""},
    };
    for (const auto& c : cases) {
        PlayerRecordRead read = readPlayerRecord(c.text, "r.txt");
        EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << c.text << " gave " << read.error;
        EXPECT_TRUE(read.record == PlayerRecord{});
    }
    // Comments, blank lines and Windows line ends are fine; a level left out is at zero.
    PlayerRecordRead ok = readPlayerRecord("# x\r\n\r\nnormal 2 1 0 1 9\r\n", "r.txt");
    EXPECT_EQ(ok.error, "");
    EXPECT_EQ(ok.record.against(ComputerLevel::normal), (LevelRecord{2, 1, 0, 1, 9}));
}

} // namespace
} // namespace vx
