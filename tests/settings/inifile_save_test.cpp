/*
 * Checks that IniFile::save replaces the file on disk as a whole and keeps the player's comment
 * lines. It also checks that save reports failure through its error string rather than throwing,
 * and that a failed save leaves the earlier file byte for byte. Failures are forced three ways: a
 * missing directory, a file-size limit and a read-only directory. Two tests also check that no
 * stray file is left beside the settings file.
 */
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/io/inifile.h"
#include "tempdir.h"

namespace vx {
namespace {

// The comment line shows that lines IniFile does not read still survive a rewrite. The file is
// well under the 100-byte size limit used below.
const std::string oldContent = "[game]\nnodes=7\n; keep me until a good write\n";

// The 4096-byte value makes the new text far larger than the 100-byte limit, so a limited write
// must fail part of the way through.
IniFile settingsWithLongValue(const std::string& path) {
    IniFile ini(path);
    ini.writeString("game", "lang", std::string(4096, 'x'));
    return ini;
}

TEST(IniFileSave, LoadsWhatIsThereAndReplacesItWhole) {
    test::TempDir dir;
    // A path that does not exist, and a path that names a directory, both load as an empty file
    // with no sections.
    IniFile missing(dir.file("absent.ini"));
    EXPECT_TRUE(missing.sectionNames().empty());
    IniFile notAFile(dir.path());
    EXPECT_TRUE(notAFile.sectionNames().empty());

    IniFile ini(dir.write("v.ini", oldContent));
    EXPECT_EQ(ini.readInteger("game", "nodes", 20), 7);
    ini.writeInteger("game", "nodes", 8);
    // The error string starts out non-empty, so a successful save is seen to clear it.
    std::string error = "stale";
    ASSERT_TRUE(ini.save(error)) << error;
    EXPECT_EQ(error, "");
    // The comment stays: the player's own lines survive the rewrite.
    EXPECT_EQ(dir.read("v.ini"), "[game]\nnodes=8\n; keep me until a good write\n");
    // Nothing but the settings file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(IniFileSave, MissingDirectoryIsReportedNotThrown) {
    test::TempDir dir;
    IniFile ini = settingsWithLongValue(dir.file("nowhere/v.ini"));
    std::string error;
    EXPECT_FALSE(ini.save(error));
    EXPECT_NE(error.find("nowhere"), std::string::npos) << error;
}

// A write that fails half-way (full disk) must leave the previous file whole.
TEST(IniFileSave, FailedWriteKeepsThePreviousFile) {
    test::TempDir dir;
    std::string path = dir.write("v.ini", oldContent);
    IniFile ini = settingsWithLongValue(path);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with an error instead of killing the
    // test process.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    bool saved_ok = ini.save(error);
    // The limit and the handler are put back before any EXPECT runs, so later tests are not cut
    // short.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(dir.read("v.ini"), oldContent);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(IniFileSave, ReadOnlyDirectoryIsReportedAndTheOldFileKept) {
    // The superuser can write into a directory with no write permission, so the test would prove
    // nothing there.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    test::TempDir dir;
    std::string path = dir.write("v.ini", oldContent);
    IniFile ini = settingsWithLongValue(path);
    // Removing owner write means no entry in the directory can be created, renamed or removed.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(ini.save(error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(dir.read("v.ini"), oldContent);
}

} // namespace
} // namespace vx
