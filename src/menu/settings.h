#pragma once
// The settings file beside the executable: read once at start-up into the game's Settings,
// written once from them when the main window closes.
#include <string>
#include <vector>

#include "menu/gamesettings.h"

namespace vx {

// Name of the settings file in the executable's directory.
inline constexpr const char* settingsFileName = "vortalix3d.ini";

// What the start-up learnt about the settings file, for the close.
struct SettingsFileState {
    // The file is there but could not be read (permissions, not a regular file, too large):
    // it is left exactly as it is and the close never overwrites it.
    bool keepFile = false;
    // One line each for the player (standard error): what was wrong with which file.
    std::vector<std::string> messages;
    // The language the file asks for when no language of that name was found, and the one
    // current instead; while the player chooses no other, the close writes the asked one back.
    std::string languageNotFound;
    std::string languageInstead;
};

// What reading the file needs to know of the machine.
struct SettingsContext {
    // Size of the screen the window lies on; 0 when unknown.
    int screenWidth = 0;
    int screenHeight = 0;
    // The languages there are files for.
    std::vector<std::string> languages;
};

// Reads the file at path into settings. A missing, unreadable or damaged file, a missing key or
// a value out of range gives that key's default; the returned state says why for anything but a
// missing file. A language without a file leaves settings.language as the caller had it.
SettingsFileState loadSettings(const std::string& path, const SettingsContext& context,
                               Settings& settings);

enum class SettingsSave {
    saved,
    // Deliberately not written (the file was not read, or is read-only): message says so.
    leftAsItWas,
    // Writing failed: message has the reason, and the previous file is still there.
    failed
};

// Rewrites the file at path from settings, keeping sections and keys the game does not use.
// The previous file is never lost, and closing the window goes on whatever happens here.
SettingsSave writeSettings(const std::string& path, const Settings& settings,
                           const SettingsFileState& state, std::string& message);

// writeSettings after a start-up that found the file as it should be: false with a reason
// for the user in error when the file was not written.
bool saveSettings(const std::string& path, const Settings& settings, std::string& error);

} // namespace vx
