/*
 * Keeps every loaded language table in one function-local state and turns the current one into
 * window captions. loadLanguages fills the tables from a directory and leaves none current;
 * selectLanguage makes one current and calls applyLanguage, which pushes texts through a
 * CaptionSink in three fixed groups; text, hasText and textOr read the current table by TextId
 * value.
 */
#include "menu/languages.h"

#include "core/utils.h"
#include "engine/io/safefile.h"
#include "engine/io/textfile.h"

namespace vx {

namespace {

struct LanguageState {
    std::vector<std::vector<std::string>> languageTables;
    // Index into languageTables; -1 until a selection succeeds.
    int currentTable = -1;
    std::string currentLanguage = "fr";
};

LanguageState& state() {
    // Created on first use and shared by every function here; clearLanguages resets it by
    // assignment.
    static LanguageState languages;
    return languages;
}

// Far above any language file: 29 short lines.
constexpr std::uint64_t languageFileLimit = 1ull << 20;

std::string fileName(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    // Keeps what follows the last '/', so "lang/fr.txt" gives "fr.txt", the name selectLanguage
    // must then be given.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct CaptionRow {
    TextId id;
    // One text can caption several controls, such as a player's label and score label.
    std::vector<const char*> controls;
};

// Texts 1 to 17, each to every control of its row, in line order.
const std::vector<CaptionRow>& menuCaptions() {
    static const std::vector<CaptionRow> rows = {
        {TextId::menuTitle, {"menuWindow"}},
        {TextId::newGame, {"newGameButton"}},
        {TextId::back, {"backButton"}},
        {TextId::help, {"helpButton"}},
        {TextId::quit, {"quitButton"}},
        {TextId::player1, {"player1Label", "scorePlayer1Label"}},
        {TextId::player2, {"player2Label", "scorePlayer2Label"}},
        {TextId::resetTotals, {"resetTotalsButton"}},
        {TextId::windowSize, {"windowSizeLabel"}},
        {TextId::fullScreen, {"fullScreenButton"}},
        {TextId::antiAliasing, {"antiAliasingLabel"}},
        {TextId::antiAliasingDefault, {"aaDefaultLabel"}},
        {TextId::antiAliasingNone, {"aaNoneLabel"}},
        {TextId::planets, {"planetCountLabel"}},
        {TextId::person, {"person1Label", "person2Label"}},
        {TextId::computer, {"computer1Label", "computer2Label"}},
        {TextId::language, {"languageButton"}},
    };
    return rows;
}

// The about box and option texts; effects comes before music.
const std::vector<CaptionRow>& aboutCaptions() {
    static const std::vector<CaptionRow> rows = {
        {TextId::about, {"aboutButton", "aboutBox"}},
        {TextId::options, {"optionsLabel"}},
        {TextId::effects, {"effectsLabel"}},
        {TextId::music, {"musicLabel"}},
        {TextId::game, {"gameLabel"}},
        {TextId::description, {"descriptionLabel"}},
        {TextId::gameDesignCredit, {"authorLabel"}},
        {TextId::programmingCredit, {"developerLabel"}},
        {TextId::soundCredit, {"composerLabel"}},
    };
    return rows;
}

// Texts added after the level names and the hint controls (TextId::madeBy on); a file written
// before them keeps the captions the window has for them. The help viewer's title is the help
// button's text.
const std::vector<CaptionRow>& laterCaptions() {
    static const std::vector<CaptionRow> rows = {
        {TextId::madeBy, {"makerLabel"}},
        {TextId::closeHelp, {"helpCloseButton"}},
        {TextId::volume, {"volumeLabel"}},
        {TextId::levelLabel, {"level1Label", "level2Label"}},
        {TextId::pace, {"paceLabel"}},
        {TextId::help, {"helpWindow"}},
        {TextId::cameraFollows, {"cameraFollowsLabel"}},
        {TextId::yesReturn, {"confirmYesButton"}},
        {TextId::noEscape, {"confirmNoButton"}},
        {TextId::totals, {"totalsLabel"}},
        {TextId::colourBlind, {"colourBlindLabel"}},
    };
    return rows;
}

// Sets every control even when the table lacks the line, which text then gives as blank.
void applyRows(const std::vector<CaptionRow>& rows, CaptionSink& sink) {
    for (const CaptionRow& row : rows) {
        for (const char* control : row.controls)
            sink.setCaption(control, text(row.id));
    }
}

} // namespace

std::vector<std::string> loadLanguages(const std::string& directory) {
    LanguageState& languages = state();
    std::vector<std::string> files;
    std::vector<std::string> messages;
    listFiles(directory, "*", false, files);
    // Cleared before reading, so a directory with no usable file leaves no table and none current.
    languages.languageTables.clear();
    languages.currentTable = -1;
    for (const std::string& path : files) {
        std::string content;
        FileProblem problem;
        if (!readTextFile(path, content, languageFileLimit, problem)) {
            messages.push_back(fileMessage(path, problem.reason + ", language skipped"));
            continue;
        }
        if (hasBinaryBytes(content)) {
            messages.push_back(fileMessage(path, "not a language file (binary data), skipped"));
            continue;
        }
        // Entry 0 is the name, so line k of the file lands at entry k, the index text uses for
        // TextId value k.
        std::vector<std::string> table{fileName(path)};
        std::vector<std::string> lines = splitLines(content);
        // A short file is still kept and its missing lines read as blank. Example: a file of 10
        // lines gives a table of 11 entries, and text of any TextId from 11 up is blank.
        if (lines.size() < static_cast<std::size_t>(languageLineCount))
            messages.push_back(fileMessage(path, "only " + std::to_string(lines.size()) + " of " +
                                                     std::to_string(languageLineCount) +
                                                     " lines, the missing captions are blank"));
        table.insert(table.end(), lines.begin(), lines.end());
        languages.languageTables.push_back(std::move(table));
    }
    return messages;
}

bool selectLanguage(const std::string& name, CaptionSink& sink) {
    LanguageState& languages = state();
    for (std::size_t i = 0; i < languages.languageTables.size(); ++i) {
        // The first table with that exact name wins when two share it.
        if (languages.languageTables[i][0] != name)
            continue;
        languages.currentTable = static_cast<int>(i);
        languages.currentLanguage = name;
        applyLanguage(sink);
        return true;
    }
    return false;
}

std::string text(TextId id) {
    const int index = static_cast<int>(id);
    const LanguageState& languages = state();
    // Before any selection currentTable is -1, so every text is blank.
    if (languages.currentTable < 0 || index < 0)
        return "";
    const std::vector<std::string>& table = languages.languageTables[languages.currentTable];
    return static_cast<std::size_t>(index) < table.size() ? table[index] : std::string();
}

bool hasText(TextId id) {
    const int index = static_cast<int>(id);
    const LanguageState& languages = state();
    return languages.currentTable >= 0 && index >= 0 &&
           static_cast<std::size_t>(index) <
               languages.languageTables[languages.currentTable].size();
}

std::string textOr(TextId id, const std::string& fallback) {
    // hasText tells a line that is present but empty, returned as "", from a missing one, which
    // gets the fallback.
    return hasText(id) ? text(id) : fallback;
}

const std::string& currentLanguage() {
    return state().currentLanguage;
}

void applyLanguage(CaptionSink& sink) {
    // The title is fixed and set the same in every language.
    sink.setWindowTitle("Vortalix 3D");
    applyRows(menuCaptions(), sink);
    // A new language also clears the result of the last game.
    sink.setCaption("resultLabel", "");
    // Menu and about rows overwrite their captions even with blank lines; only the later rows
    // below keep the window's caption when the file is too short for them.
    applyRows(aboutCaptions(), sink);
    for (const CaptionRow& row : laterCaptions()) {
        if (!hasText(row.id))
            continue;
        for (const char* control : row.controls)
            sink.setCaption(control, text(row.id));
    }
}

std::vector<std::string> languageNames() {
    std::vector<std::string> names;
    for (const auto& table : state().languageTables)
        names.push_back(table[0]);
    return names;
}

void clearLanguages() {
    // Assigning a fresh state empties the tables, sets currentTable to -1 and the name back to its
    // initial value.
    state() = LanguageState();
}

} // namespace vx
