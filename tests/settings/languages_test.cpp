/*
 * Tests the language tables: loadLanguages turns each file directly inside a folder into one table
 * named after the file, selectLanguage makes one current by its exact name and sends every menu
 * caption through a CaptionSink, and text, hasText and textOr read lines of the current table. The
 * fixture writes its files into a TempDir before loading, and clearLanguages runs before and after
 * each test so no table or current name carries over. RecordingSink keeps both the ordered calls
 * and the last caption per control, so tests can check sequence and end state. Until a selection
 * succeeds, currentLanguage reports "fr" and every line reads empty.
 */
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include "core/utils.h"
#include "menu/languages.h"
#include "recordingsink.h"
#include "tempdir.h"

namespace vx {
namespace {

using test::RecordingSink;
using test::TempDir;

// Line k of the current table, as the file has it (0: the table's name).
std::string line(int k) { return text(static_cast<TextId>(k)); }

// A file whose line k reads prefix + k, for k = 1..count.
std::string numberedLines(const std::string& prefix, int count) {
    // Lines end in "\r\n", so the tests also check that the carriage return is dropped:
    // numberedLines("en", 2) gives "en1\r\nen2\r\n", and line(2) must read "en2".
    std::string text;
    for (int k = 1; k <= count; ++k)
        text += prefix + std::to_string(k) + "\r\n";
    return text;
}

class Languages : public ::testing::Test {
  protected:
    void SetUp() override {
        clearLanguages();
        // Twenty-nine lines reach the composer caption but not the maker line at 38; francais,
        // with 39, reaches the help close button and stops short of the help file and volume
        // texts.
        dir.write("english", numberedLines("en", 29));
        dir.write("francais", numberedLines("fr", 39));
        // A table of its own, not an alias of english, because selection uses the whole file name.
        dir.write("english.txt", "wrong file\n");
        // Two lines ending in "\n" only, for the tests of missing lines.
        dir.write("short", "Menu\nNew game\n");
        // Neither the folder nor the file inside it may become a table.
        std::filesystem::create_directory(dir.file("subfolder"));
        dir.write("subfolder/nested", "never a language\n");
        loadLanguages(dir.path());
    }
    // Clearing here also leaves LanguagesWithoutDirectory, which loads nothing, starting from no
    // tables.
    void TearDown() override { clearLanguages(); }

    TempDir dir;
    RecordingSink sink;
};

TEST_F(Languages, OneTablePerFileInListingOrder) {
    std::vector<std::string> listed;
    // The listing gives full paths; they are cut to file names below, as languageNames holds bare
    // names in the loader's order.
    listFiles(dir.path(), "*", false, listed);
    for (std::string& path : listed)
        path = std::filesystem::path(path).filename().string();
    EXPECT_EQ(languageNames(), listed);
    std::vector<std::string> sorted = languageNames();
    std::sort(sorted.begin(), sorted.end());
    // Sorting pins down exactly these four names whatever order the listing uses.
    EXPECT_EQ(sorted, (std::vector<std::string>{"english", "english.txt", "francais", "short"}));
}

TEST_F(Languages, NothingIsCurrentUntilASelectionSucceeds) {
    EXPECT_EQ(currentLanguage(), "fr");
    EXPECT_EQ(line(2), "");
    EXPECT_EQ(line(0), "");
    // Each fails for its own reason: "fr" is only the name reported before a selection, two differ
    // in case, "nested" lies in a subfolder, "subfolder" is a folder, and the empty name matches
    // nothing.
    for (const char* name : {"fr", "English", "english.TXT", "nested", "subfolder", ""}) {
        EXPECT_FALSE(selectLanguage(name, sink)) << name;
    }
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_EQ(currentLanguage(), "fr");
    EXPECT_EQ(line(2), "");
}

TEST_F(Languages, SelectionIsByExactFileName) {
    ASSERT_TRUE(selectLanguage("english", sink));
    EXPECT_EQ(currentLanguage(), "english");
    // Index 0 gives the table's name, not a line of the file.
    EXPECT_EQ(line(0), "english");
    EXPECT_EQ(line(2), "en2");
    EXPECT_EQ(sink.captions["newGameButton"], "en2");

    ASSERT_TRUE(selectLanguage("english.txt", sink));
    EXPECT_EQ(currentLanguage(), "english.txt");
    EXPECT_EQ(line(1), "wrong file");

    ASSERT_TRUE(selectLanguage("francais", sink));
    EXPECT_EQ(sink.captions["newGameButton"], "fr2");
    EXPECT_EQ(line(31), "fr31") << "lines past 29 are read";

    // A failed selection leaves table, name and captions as they were.
    sink.calls.clear();
    EXPECT_FALSE(selectLanguage("Francais", sink));
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_EQ(currentLanguage(), "francais");
    EXPECT_EQ(line(2), "fr2");
}

TEST_F(Languages, MissingLinesAndIndicesGiveEmptyTexts) {
    ASSERT_TRUE(selectLanguage("short", sink));
    EXPECT_EQ(line(1), "Menu");
    EXPECT_EQ(line(2), "New game");
    // Past the file's two lines, past any table (255, 256) and negative: all read empty.
    for (int index : {3, 18, 29, 255, 256, -1})
        EXPECT_EQ(line(index), "") << index;
    EXPECT_EQ(sink.captions["menuWindow"], "Menu");
    // Captions whose lines are missing are still sent, as empty strings.
    EXPECT_EQ(sink.captions["backButton"], "");
    EXPECT_EQ(sink.captions["composerLabel"], "");
}

TEST_F(Languages, CaptionsGoOutInTheMenusOrder) {
    ASSERT_TRUE(selectLanguage("english", sink));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"(title)", "Vortalix 3D"}, {"menuWindow", "en1"},          {"newGameButton", "en2"},
        {"backButton", "en3"},   {"helpButton", "en4"},       {"quitButton", "en5"},
        {"player1Label", "en6"},         {"scorePlayer1Label", "en6"},         {"player2Label", "en7"},
        {"scorePlayer2Label", "en7"},        {"resetTotalsButton", "en8"}, {"windowSizeLabel", "en9"},
        {"fullScreenButton", "en10"},  {"antiAliasingLabel", "en11"},  {"aaDefaultLabel", "en12"},
        {"aaNoneLabel", "en13"},    {"planetCountLabel", "en14"},   {"person1Label", "en15"},
        {"person2Label", "en15"},    {"computer1Label", "en16"},      {"computer2Label", "en16"},
        {"languageButton", "en17"},  {"resultLabel", ""},        {"aboutButton", "en21"},
        {"aboutBox", "en21"},        {"optionsLabel", "en22"},    {"effectsLabel", "en24"},
        {"musicLabel", "en23"},     {"gameLabel", "en25"},        {"descriptionLabel", "en26"},
        {"authorLabel", "en27"},    {"developerLabel", "en28"},  {"composerLabel", "en29"},
        {"helpWindow", "en4"},
    };
    EXPECT_EQ(sink.calls, expected);
}

// The texts after the level names (maker line, help viewer, volume caption) come from files
// that have them; a file written before them leaves those captions as they are.
TEST_F(Languages, TextsAfterTheLevelNamesComeOnlyFromFilesThatHaveThem) {
    ASSERT_TRUE(selectLanguage("francais", sink));
    EXPECT_EQ(sink.captions["makerLabel"], "fr38");
    EXPECT_EQ(sink.captions["helpCloseButton"], "fr39");
    EXPECT_EQ(sink.captions["helpWindow"], "fr4");
    for (const char* control : {"helpFileLabel", "volumeLabel"})
        EXPECT_EQ(sink.captions.count(control), 0u) << control << ": line past the file's end";
    // hasText tells a line the file has from one past its end; textOr gives the fallback only in
    // the second case.
    EXPECT_TRUE(hasText(TextId::closeHelp));
    EXPECT_FALSE(hasText(TextId::helpFile));
    EXPECT_EQ(textOr(TextId::closeHelp, "built-in"), "fr39");
    EXPECT_EQ(textOr(TextId::volume, "built-in"), "built-in");
    sink.calls.clear();
    ASSERT_TRUE(selectLanguage("english", sink));
    // English sends nothing for the maker line, so the French caption from before stays.
    EXPECT_EQ(sink.captions["makerLabel"], "fr38") << "english has 29 lines: kept";
    for (const auto& [control, caption] : sink.calls)
        EXPECT_NE(control, "makerLabel");
}

TEST_F(Languages, SelectingAgainReappliesAndClearsTheAnnouncement) {
    ASSERT_TRUE(selectLanguage("english", sink));
    std::size_t onePass = sink.calls.size();
    // Puts an announcement in the result caption, as a finished game would.
    sink.captions["resultLabel"] = text(TextId::player1Won);
    sink.captions["newGameButton"] = "changed";
    ASSERT_TRUE(selectLanguage("english", sink));
    // Reselecting the current table sends a full pass again, not nothing.
    EXPECT_EQ(sink.calls.size(), 2 * onePass);
    EXPECT_EQ(sink.captions["resultLabel"], "");
    EXPECT_EQ(sink.captions["newGameButton"], "en2");
}

TEST_F(Languages, LinesAreUsedAsTheyStand) {
    dir.write("spaced", "  Menu \n\n\n\n\n\n\n\nx\n");
    loadLanguages(dir.path());
    // Reloading drops the current selection even though the same files are there.
    EXPECT_EQ(line(1), "") << "reloading leaves no table current";
    ASSERT_TRUE(selectLanguage("spaced", sink));
    EXPECT_EQ(sink.captions["menuWindow"], "  Menu ");
    EXPECT_EQ(sink.captions["resetTotalsButton"], "") << "an empty line 8";
    EXPECT_EQ(line(9), "x");
}

TEST(LanguagesWithoutDirectory, EverySelectionFails) {
    clearLanguages();
    loadLanguages("/nonexistent/lang");
    RecordingSink sink;
    EXPECT_TRUE(languageNames().empty());
    EXPECT_FALSE(selectLanguage("english", sink));
    EXPECT_EQ(line(18), "");
    // With no tables, the name reported stays the pre-selection "fr".
    EXPECT_EQ(currentLanguage(), "fr");
    EXPECT_TRUE(sink.calls.empty());
}

} // namespace
} // namespace vx
