// The replay list: the kept games newest first, each row read as it is shown, a damaged file a
// damaged row with its fault, and a folder that is missing an empty list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/random.h"
#include "match/headlessplay.h"
#include "records/gamestore.h"
#include "records/replaylist.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

class ReplayListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("vx_replays_" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A finished game between a person and the computer, dated `date`, kept in the folder.
    GameRecord keep(const std::string& date, int planets) {
        GameRecord record = playedRecord(planets,
                                          {Seat{SeatKind::person, ComputerLevel::normal},
                                           Seat{SeatKind::computer, ComputerLevel::expert}},
                                          static_cast<std::uint64_t>(planets), date);
        EXPECT_EQ(keepGame(folder.string(), record).error, "");
        return record;
    }

    fs::path folder;
};

TEST_F(ReplayListTest, NewestFirstWithTheirSeatsAndScores) {
    const GameRecord a = keep("2026-12-14T08:00:00Z", 6);
    const GameRecord c = keep("2026-12-16T20:00:00Z", 8);
    const GameRecord b = keep("2026-12-15T12:30:00Z", 7);
    ReplayList list;
    list.scan(folder.string());
    ASSERT_EQ(list.size(), 3);
    const GameRecord* order[] = {&c, &b, &a};
    for (int k = 0; k < 3; ++k) {
        const ReplayEntry& e = list.entry(k);
        EXPECT_FALSE(e.damaged()) << e.error;
        EXPECT_EQ(e.date, order[k]->date);
        EXPECT_EQ(e.seats, order[k]->setup.seats);
        EXPECT_EQ(e.result, order[k]->result);
        EXPECT_EQ(e.planets, order[k]->setup.planetCount);
    }
}

TEST_F(ReplayListTest, ADamagedFileIsADamagedRowAndTheOthersStay) {
    keep("2026-12-14T08:00:00Z", 6);
    keep("2026-12-16T08:00:00Z", 6);
    // Newer than both: a record cut short by hand, one that is not a record, and an empty one.
    std::ofstream(folder / "game-20261217T080000Z-000.txt") << "vortalix3d-record 1\nversion 1\nplanets 3\nplanet 0 0 0 x\n";
    std::ofstream(folder / "game-20261218T080000Z-000.txt") << "\x01\x02 not a game\n";
    std::ofstream(folder / "game-20261219T080000Z-000.txt");
    ReplayList list;
    list.scan(folder.string());
    ASSERT_EQ(list.size(), 5);
    for (int k = 0; k < 3; ++k) {
        const ReplayEntry& e = list.entry(k);
        EXPECT_TRUE(e.damaged()) << e.path;
        // One line naming the file and the line.
        EXPECT_EQ(e.error.rfind(e.path + ": line ", 0), 0u) << e.error;
        EXPECT_EQ(e.error.find('\n'), std::string::npos);
    }
    EXPECT_NE(list.entry(2).error.find("line 4"), std::string::npos) << list.entry(2).error;
    EXPECT_FALSE(list.entry(3).damaged()) << list.entry(3).error;
    EXPECT_FALSE(list.entry(4).damaged()) << list.entry(4).error;
    // A row read again is the same, and a file gone since the scan is damaged, not a crash.
    fs::remove(list.path(3));
    EXPECT_FALSE(list.entry(3).damaged());
    ReplayList again;
    again.scan(folder.string());
    ASSERT_EQ(again.size(), 4);
    fs::remove(again.path(3));
    EXPECT_TRUE(again.entry(3).damaged());
    EXPECT_EQ(again.entry(3).error.rfind(again.path(3) + ": ", 0), 0u) << again.entry(3).error;
}

TEST_F(ReplayListTest, AMissingFolderIsAnEmptyList) {
    ReplayList list;
    list.scan((folder / "nowhere").string());
    EXPECT_EQ(list.size(), 0);
}

TEST(ReplayListDate, UtcDatesShowInLocalTime) {
    ::setenv("TZ", "Europe/Paris", 1);
    ::tzset();
    EXPECT_EQ(localDateText("2026-12-16T16:30:05Z"), "2026-12-16 17:30");
    EXPECT_EQ(localDateText("2026-07-01T23:15:00Z"), "2026-07-02 01:15");
    EXPECT_EQ(localDateText("yesterday"), "yesterday");
    EXPECT_EQ(localDateText("2026-12-16T16:30:05"), "2026-12-16T16:30:05");
    ::unsetenv("TZ");
    ::tzset();
}

} // namespace
} // namespace vx
