/*
 * Checks that splitLines breaks text at LF, CR LF or a lone CR while keeping each line's blanks,
 * that the file readers replace their output and empty it when the path is missing or a directory,
 * and that executableDirectory names the folder holding this test program.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "engine/io/exedir.h"
#include "engine/io/textfile.h"
#include "tempdir.h"

namespace vx {
namespace {

struct LineCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

TEST(TextFile, SplitsAtEveryKindOfLineEndAndKeepsLinesAsTheyAre) {
    // CR LF counts as one break but LF then CR as two, and a final break starts no extra line, so
    // "\n\r\n" gives exactly two empty lines.
    const LineCase cases[] = {
        {"empty", "", {}},
        {"no end", "one", {"one"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"empty lines kept", "a\n\n\nb", {"a", "", "", "b"}},
        {"only breaks", "\n\r\n", {"", ""}},
        {"blanks kept", "  Joueur 1 : \t\n", {"  Joueur 1 : \t"}},
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(splitLines(c.text), c.lines) << c.name;
    }
}

TEST(TextFile, ReadsFileLinesAndRefusesWhatIsNoFile) {
    test::TempDir dir;
    // Seeding "stale" shows that a successful read replaces the vector rather than appending to
    // it.
    std::vector<std::string> lines{"stale"};
    ASSERT_TRUE(readTextLines(dir.write("f", "Menu\r\nAide\r\n"), lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"Menu", "Aide"}));

    lines = {"stale"};
    EXPECT_FALSE(readTextLines(dir.file("missing"), lines));
    EXPECT_TRUE(lines.empty());
    std::string text = "stale";
    // The directory exists but is no file, so the read must fail and still clear the text.
    EXPECT_FALSE(readTextFile(dir.path(), text));
    EXPECT_TRUE(text.empty());
}

// The game finds its assets and settings beside its executable, wherever it is started from.
TEST(ExecutableDirectory, IsWhereThisProgramLies) {
    std::string directory = executableDirectory();
    ASSERT_FALSE(directory.empty());
    EXPECT_NE(directory.back(), '/');
    // The program's own file, test_settings, must lie in the returned directory, which ends
    // without a slash.
    EXPECT_TRUE(std::filesystem::is_regular_file(directory + "/test_settings")) << directory;
}

} // namespace
} // namespace vx
