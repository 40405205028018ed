/*
 * Finds the player's data folder and keeps finished games in it as files named game-STAMP-NNN.txt.
 * keepGame builds the name from the record's date digits, takes the first number not yet on disk
 * and writes through writeWholeFile, which makes the parent folder before saving. keptGames lists
 * the matching regular files sorted by name, so the oldest come first because the stamp leads the
 * name. pruneKeptGames relies on that order and removes from the front of the list.
 */
#include "records/gamestore.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

#include "engine/io/exedir.h"
#include "engine/io/inifile.h"
#include "engine/io/safefile.h"

namespace vx {

namespace fs = std::filesystem;

namespace {

constexpr const char* kGamePrefix = "game-";
constexpr const char* kGameSuffix = ".txt";

// HOME counts only when it is absolute; otherwise the password entry of the current user gives the
// folder, and /tmp when neither does.
std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    const passwd* pw = ::getpwuid(::getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "/tmp";
}

// The record's date reduced to its digits, "20261216T163005Z": a name that sorts by time and
// that nothing read from a file can turn into a path.
std::string stamp(const std::string& date) {
    // Keeps only digits, 'T' and 'Z': "2026-12-16T16:30:05Z" gives "20261216T163005Z", 16
    // characters, so no separator or path character survives.
    std::string s;
    for (char c : date)
        if ((c >= '0' && c <= '9') || c == 'T' || c == 'Z')
            s += c;
    // A date that leaves fewer than 8 or more than 20 such characters is replaced by the current
    // date's stamp.
    if (s.size() > 20 || s.size() < 8)
        s = stamp(recordDateNow());
    return s;
}

bool isKeptGameName(const std::string& name) {
    // The length test asks for at least one character between "game-" (5) and ".txt" (4), so
    // "game-.txt" is refused.
    return name.rfind(kGamePrefix, 0) == 0 && name.size() > 9 &&
           name.compare(name.size() - 4, 4, kGameSuffix) == 0;
}

} // namespace

std::string userDataDirectory() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // Relative values are to be ignored: they would depend on the folder the game starts in.
    const fs::path base =
        data && data[0] == '/' ? fs::path(data) : fs::path(homeFolder()) / ".local" / "share";
    return (base / "vortalix3d").string();
}

// dataDir is only passed on to settingsFilePath; settings found exactly at exeDir/settingsFileName
// mean the data lives beside the executable too.
std::string dataFolder(const std::string& exeDir, const std::string& dataDir,
                       const std::string& settingsFileName) {
    const std::string settings = settingsFilePath(exeDir, dataDir, settingsFileName);
    if (settings == exeDir + "/" + settingsFileName)
        return exeDir;
    return userDataDirectory();
}

bool writeWholeFile(const std::string& path, const std::string& text, std::string& error) {
    // Returns false at the first step that fails; nothing is saved when the folder cannot be made.
    if (!createParentFolder(path, error))
        return false;
    return IniFile::saveText(path, text, error);
}

KeptGame keepGame(const std::string& folder, const GameRecord& record) {
    KeptGame kept;
    // Games of the same second are numbered on, three digits so that the names still sort.
    const std::string base = folder + "/" + kGamePrefix + stamp(record.date) + "-";
    std::error_code ec;
    std::string path;
    // Tries 001 to 999 zero-padded to three digits (n = 7 gives "007"), stopping at the first name
    // not on disk.
    for (int n = 1; n < 1000; ++n) {
        const std::string number = std::to_string(n);
        path = base + std::string(3 - number.size(), '0') + number + kGameSuffix;
        if (!fs::exists(path, ec))
            break;
    }
    std::string error;
    if (!writeWholeFile(path, gameRecordText(record), error)) {
        // kept.path stays empty on failure, so a caller can test either field.
        kept.error = fileMessage(path, "the game cannot be kept: " + error);
        return kept;
    }
    kept.path = path;
    return kept;
}

std::vector<std::string> keptGames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With an error code, a missing or unreadable folder gives no entries and an empty list.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (isKeptGameName(name) && entry.is_regular_file(ec))
            names.push_back(name);
    }
    // The names share the prefix and the stamps have a fixed form, so text order is date order,
    // then the three-digit number.
    std::sort(names.begin(), names.end());
    std::vector<std::string> paths;
    for (const std::string& name : names)
        paths.push_back(folder + "/" + name);
    return paths;
}

int pruneKeptGames(const std::string& folder, int keep) {
    const std::vector<std::string> games = keptGames(folder);
    int removed = 0;
    // Removes the first size minus keep paths: 503 games with keep 500 remove indexes 0 to 2. A
    // negative keep counts as 0; a failed removal is not counted.
    for (std::size_t k = 0; k + static_cast<std::size_t>(std::max(keep, 0)) < games.size(); ++k) {
        std::error_code ec;
        if (fs::remove(games[k], ec))
            ++removed;
    }
    return removed;
}

} // namespace vx
