#pragma once
// Where the running program lies, where its data is, and where the player's settings are kept.
// A build folder or a portable copy keeps everything beside the executable; an installed game
// reads its data from ../share/vortalix3d and keeps the settings in the player's home.
#include <string>
#include <vector>

namespace vx {

// The directory of the running executable, without a trailing "/"; the current directory
// when the system cannot tell.
std::string executableDirectory();

// The folders the game's data may lie in, in the order they are tried: the executable's own
// folder, then share/vortalix3d beside its bin folder (so an installed tree can be moved).
std::vector<std::string> dataDirectoryCandidates(const std::string& exeDir);

// The first candidate that holds the data (its "lang" or "textures" folder), or "".
std::string findDataDirectory(const std::string& exeDir);

// One line for the player naming every folder that was searched.
std::string missingDataMessage(const std::string& exeDir);

// Where the settings of a player are kept outside the game's folder:
// $XDG_CONFIG_HOME/vortalix3d, ~/.config/vortalix3d when that is unset or not absolute.
std::string userSettingsDirectory();

// The settings file: beside the executable for a build folder or portable copy whose folder
// is writable (and wherever a writable folder already holds one), otherwise in
// userSettingsDirectory(). dataDir is what findDataDirectory gave.
std::string settingsFilePath(const std::string& exeDir, const std::string& dataDir,
                             const std::string& fileName);

// The settings file of a portable copy whose folder is read-only: settingsFilePath gave `path`
// elsewhere, but the player's file is still `beside` the executable. While `path` does not exist
// yet, `beside` is copied there when `copy` is true, so that its settings are read now and the
// new file is written at `path`; without the copy (a run that saves nothing, or one that
// cannot be made) `beside` is read in place and left as it is. Returns the file to use.
std::string adoptSettingsFile(const std::string& beside, const std::string& path, bool copy);

// Creates the folder a file is to be written in, and its missing parents (private to the
// user, as the desktop's rules for configuration folders ask). False with a reason when it
// cannot.
bool createParentFolder(const std::string& filePath, std::string& error);

} // namespace vx
