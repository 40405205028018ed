// Running the generator again gives the very same files: builds are reproducible and a
// re-run never changes an asset by chance.
#include "asset_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads the file as raw bytes with no newline translation, so the comparison is byte for byte. A
// file that cannot be opened yields an empty string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns paths relative to `root`, so files from two different trees compare by name. Only these
// five subfolders are walked, a missing one is skipped, and the set keeps the names sorted and
// unique.
std::set<std::string> generatedFiles(const fs::path& root) {
    std::set<std::string> files;
    for (const char* sub : {"textures", "layout", "meshes", "samples", "music"})
        if (fs::exists(root / sub))
            for (const auto& e : fs::recursive_directory_iterator(root / sub))
                if (e.is_regular_file())
                    files.insert(fs::relative(e.path(), root).string());
    return files;
}

TEST(Generator, SecondRunWritesIdenticalFiles) {
    // The process id in the folder name keeps runs that happen at the same time apart. The removal
    // clears anything left by an earlier run with the same id.
    fs::path out = fs::temp_directory_path() / ("vx_assetgen_again_" + std::to_string(getpid()));
    fs::remove_all(out);
    // Both paths are quoted so spaces survive the shell. Standard output is discarded so the
    // tool's log does not clutter the test output.
    std::string command =
        std::string("\"") + VX_ASSETGEN_PATH + "\" \"" + out.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::set<std::string> again = generatedFiles(out), built = generatedFiles(VX_ASSET_DIR);
    // Requiring at least 52 files stops two empty or half-written trees from passing as equal.
    EXPECT_GE(again.size(), 52u);
    EXPECT_EQ(again, built);
    for (const std::string& f : again) {
        // Only files present in both trees have their bytes compared. A file in only one tree has
        // already failed the set comparison above.
        if (built.count(f)) {
            EXPECT_TRUE(readAll(out / f) == readAll(fs::path(VX_ASSET_DIR) / f)) << f << " differs";
        }
    }
    fs::remove_all(out);
}

TEST(Generator, FailsCleanlyWithoutAUsableOutputFolder) {
    std::string tool = std::string("\"") + VX_ASSETGEN_PATH + "\"";
    // With no output folder argument the tool must return a nonzero status.
    EXPECT_NE(std::system((tool + " 2> /dev/null").c_str()), 0) << "no folder given";
    // a plain file where the folder should be: an error status, not a crash
    fs::path blocker = fs::temp_directory_path() / ("vx_assetgen_file_" + std::to_string(getpid()));
    // The temporary stream writes the text and closes at the end of this statement, so the file
    // exists before the tool runs.
    std::ofstream(blocker) << "not a folder";
    int status = std::system((tool + " \"" + blocker.string() + "\" 2> /dev/null").c_str());
    // `WIFEXITED` rules out death by a signal, so a crash fails here even though it also gives a
    // nonzero status. The exit code must be exactly 1.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
    fs::remove(blocker);
}

} // namespace
