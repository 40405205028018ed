/*
 * Runs listFiles over a small tree that each test builds fresh and removes afterwards. The tests
 * pin down that full paths are appended to the caller's vector and that the mask applies at every
 * depth. They also check that a recursive listing gives a directory's own files before those of
 * its subdirectories, and that a missing directory or no match adds nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/utils.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// A small tree: two files at the top, one in a subdirectory, one a level deeper.
class ListFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random seed and the test name in the folder name give each test its own tree.
        root =
            fs::temp_directory_path() /
            ("vx_listfiles_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an interrupted earlier run left at the same path.
        fs::remove_all(root);
        fs::create_directories(root / "sub" / "deeper");
        touch(root / "a.txt");
        touch(root / "b.dat");
        touch(root / "sub" / "c.txt");
        touch(root / "sub" / "deeper" / "d.txt");
    }
    void TearDown() override { fs::remove_all(root); }
    static void touch(const fs::path& p) { std::ofstream(p) << "x"; }
    std::string dir() const { return root.string(); }

    fs::path root;
};

// The order among files of one directory is not checked, so those comparisons sort first.
std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(ListFiles, FlatListingNeverDescendsAndSkipsDirectories) {
    std::vector<std::string> list;
    listFiles(dir(), "*", false, list);
    EXPECT_EQ(sorted(list), (std::vector<std::string>{dir() + "/a.txt", dir() + "/b.dat"}));
}

TEST_F(ListFiles, RecursiveListingPutsOwnFilesBeforeSubdirectories) {
    std::vector<std::string> list;
    listFiles(dir(), "*", true, list);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(sorted({list[0], list[1]}),
              (std::vector<std::string>{dir() + "/a.txt", dir() + "/b.dat"}));
    EXPECT_EQ(list[2], dir() + "/sub/c.txt");
    EXPECT_EQ(list[3], dir() + "/sub/deeper/d.txt");
}

TEST_F(ListFiles, MaskFiltersAtEveryLevel) {
    std::vector<std::string> list;
    // The trailing slash must not double in the results: they still read dir()/a.txt.
    listFiles(dir() + "/", "*.txt", true, list);
    EXPECT_EQ(list, (std::vector<std::string>{dir() + "/a.txt", dir() + "/sub/c.txt",
                                              dir() + "/sub/deeper/d.txt"}));
}

TEST_F(ListFiles, AppendsToWhatTheListHolds) {
    std::vector<std::string> list{"kept"};
    listFiles(dir() + "/sub", "*", false, list);
    EXPECT_EQ(list, (std::vector<std::string>{"kept", dir() + "/sub/c.txt"}));
}

TEST_F(ListFiles, MissingDirectoryOrNoMatchAppendsNothing) {
    std::vector<std::string> list{"kept"};
    // A missing directory appends nothing and does not throw.
    listFiles(dir() + "/nowhere", "*", true, list);
    listFiles(dir(), "*.png", true, list);
    EXPECT_EQ(list, (std::vector<std::string>{"kept"}));
}

} // namespace
} // namespace vx
