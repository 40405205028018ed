#pragma once
// The settings file beside the executable: read once at start-up into the holders of the
// settings, written once from them when the main window closes.
#include <string>
#include <vector>

#include "menu/settingstarget.h"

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

// Reads the file at path and applies every key to target, in the order the start-up needs.
// A missing, unreadable or damaged file, a missing key or a value out of range gives that key's
// default; the returned state says why for anything but a missing file.
SettingsFileState loadSettings(const std::string& path, SettingsTarget& target);

enum class SettingsSave {
    saved,
    // Deliberately not written (the file was not read, or is read-only): message says so.
    leftAsItWas,
    // Writing failed: message has the reason, and the previous file is still there.
    failed
};

// Rewrites the file at path from target, keeping sections and keys the game does not use.
// The previous file is never lost, and closing the window goes on whatever happens here.
SettingsSave writeSettings(const std::string& path, const SettingsTarget& target,
                           const SettingsFileState& state, std::string& message);

// writeSettings after a start-up that found the file as it should be: false with a reason
// for the user in error when the file was not written.
bool saveSettings(const std::string& path, const SettingsTarget& target, std::string& error);

// True while the effects check box is ticked; every sound trigger asks at the moment it fires.
bool effectsEnabled(const SettingsTarget& target);

} // namespace vx
