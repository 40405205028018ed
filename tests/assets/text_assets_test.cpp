// The hand-written text assets (languages, help pages, ...) are copied beside the game with
// their folders and their exact bytes.
#include "asset_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TextAssets, EveryFileIsCopiedBesideTheGame) {
    const fs::path source = VX_SOURCE_ASSET_DIR;
    if (!fs::exists(source))
        GTEST_SKIP() << "no hand-written assets in this tree";
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(source)) {
        if (!e.is_regular_file())
            continue;
        ++files;
        fs::path copy = fs::path(VX_ASSET_DIR) / fs::relative(e.path(), source);
        ASSERT_TRUE(fs::exists(copy)) << copy << " missing";
        EXPECT_EQ(bytesOf(copy), bytesOf(e.path())) << copy << " differs from its source";
    }
    EXPECT_GT(files, 0);
}

} // namespace
