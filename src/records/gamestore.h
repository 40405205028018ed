#pragma once
// The player's data folder and the games kept in it: every game is written there as a record,
// atomically (a kill at any moment leaves whole files only), and the oldest beyond a limit go.
#include <string>
#include <vector>

#include "match/gamerecord.h"

namespace vx {

// Games kept when nobody chose otherwise.
inline constexpr int kKeptGames = 500;
// The folder of the kept games inside the data folder.
inline constexpr const char* kGamesFolderName = "games";

// $XDG_DATA_HOME/vortalix3d, ~/.local/share/vortalix3d when that is unset or not absolute.
std::string userDataDirectory();

// The data folder: beside the executable when the settings are kept there (a build folder or a
// writable portable copy), otherwise userDataDirectory(). dataDir is what findDataDirectory gave.
std::string dataFolder(const std::string& exeDir, const std::string& dataDir,
                       const std::string& settingsFileName);

struct KeptGame {
    // The file written, or empty.
    std::string path;
    // Empty when it was written; otherwise one line naming the file and the fault.
    std::string error;
};

// Writes the record as a new file of the folder (made when missing), named after its date so
// that names sort oldest first; an existing file is never replaced.
KeptGame keepGame(const std::string& folder, const GameRecord& record);

// The kept games of the folder, oldest first (by name).
std::vector<std::string> keptGames(const std::string& folder);

// Removes the oldest kept games beyond `keep`; the count removed.
int pruneKeptGames(const std::string& folder, int keep);

// Writes text at path through a new file renamed over the old one. False with a reason.
bool writeWholeFile(const std::string& path, const std::string& text, std::string& error);

} // namespace vx
