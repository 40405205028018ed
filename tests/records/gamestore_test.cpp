// The kept games: whole files named in the order they were written, the oldest beyond the
// limit removed, and a folder that cannot be written reported without touching what is there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "core/random.h"
#include "match/headlessplay.h"
#include "records/gamestore.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

class GameStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("vx_games_" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(folder, fs::perms::owner_all, ec);
        fs::remove_all(folder);
    }

    // A short finished game between two computers, dated `date`.
    GameRecord game(const std::string& date, int planets) {
        return playedRecord(planets, {Seat{SeatKind::computer}, Seat{SeatKind::computer}},
                            static_cast<std::uint64_t>(planets), date);
    }

    fs::path folder;
};

TEST_F(GameStoreTest, GamesAreKeptInTheOrderTheyWereWrittenAndTheOldestGo) {
    std::vector<GameRecord> written;
    // Three in the same second, then later ones; a date that is no date is not a path.
    const char* dates[] = {"2026-12-16T10:00:00Z", "2026-12-16T10:00:00Z", "2026-12-16T10:00:00Z",
                           "2026-12-16T10:00:01Z", "2026-12-17T09:00:00Z"};
    for (int k = 0; k < 5; ++k) {
        written.push_back(game(dates[k], 4 + k));
        const KeptGame kept = keepGame(folder.string(), written.back());
        ASSERT_EQ(kept.error, "");
        EXPECT_EQ(fs::path(kept.path).parent_path(), folder);
    }
    std::vector<std::string> kept = keptGames(folder.string());
    ASSERT_EQ(kept.size(), 5u);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        std::ifstream in(kept[k]);
        GameRecordRead read = readGameRecord(in, kept[k]);
        ASSERT_EQ(read.error, "");
        EXPECT_TRUE(*read.record == written[k]) << kept[k];
    }
    // Files that are not kept games stay whatever the limit.
    std::ofstream(folder / "notes.txt") << "mine";
    EXPECT_EQ(pruneKeptGames(folder.string(), 2), 3);
    EXPECT_EQ(keptGames(folder.string()), (std::vector<std::string>{kept[3], kept[4]}));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));

    GameRecord strange = written[0];
    strange.date = "../../etc/passwd";
    const KeptGame odd = keepGame(folder.string(), strange);
    ASSERT_EQ(odd.error, "");
    EXPECT_EQ(fs::path(odd.path).parent_path(), folder);
}

TEST_F(GameStoreTest, AFolderThatCannotBeWrittenIsOneLineAndKeepsItsFiles) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    ASSERT_EQ(keepGame(folder.string(), game("2026-12-16T10:00:00Z", 5)).error, "");
    const std::vector<std::string> before = keptGames(folder.string());
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const KeptGame kept = keepGame(folder.string(), game("2026-12-16T11:00:00Z", 6));
    EXPECT_EQ(kept.path, "");
    EXPECT_NE(kept.error.find("the game cannot be kept"), std::string::npos) << kept.error;
    EXPECT_EQ(kept.error.find('\n'), std::string::npos);
    EXPECT_EQ(keptGames(folder.string()), before);
}

TEST_F(GameStoreTest, AFolderThatCannotBeMadeIsOneLine) {
    fs::create_directories(folder);
    std::ofstream(folder / "file") << "not a folder";
    const KeptGame kept = keepGame((folder / "file" / "games").string(), game("2026-12-16T10:00:00Z", 5));
    EXPECT_EQ(kept.path, "");
    EXPECT_NE(kept.error.find("the game cannot be kept"), std::string::npos) << kept.error;
    EXPECT_EQ(kept.error.find('\n'), std::string::npos);
}

TEST(DataFolder, FollowsTheDesktopsDataFolderOrTheGamesOwn) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(userDataDirectory(), "/data/home/vortalix3d");
    // A relative value depends on where the game starts: it is not used.
    ::setenv("XDG_DATA_HOME", "relative", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(userDataDirectory(), "/home/player/.local/share/vortalix3d");
    // A game folder holding its own data and writable keeps its games beside it.
    const fs::path exe = fs::temp_directory_path() / ("vx_exe_" + std::to_string(::getpid()));
    fs::create_directories(exe);
    EXPECT_EQ(dataFolder(exe.string(), exe.string(), "vortalix3d.ini"), exe.string());
    EXPECT_EQ(dataFolder("/usr/bin", "/usr/share/vortalix3d", "vortalix3d.ini"),
              "/home/player/.local/share/vortalix3d");
    fs::remove_all(exe);
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace vx
