#pragma once
// The settings file beside the executable: read once at start-up into the holders of the
// settings, written once from them when the main window closes.
#include <string>

#include "menu/settingstarget.h"

namespace vx {

// Name of the settings file in the executable's directory.
inline constexpr const char* settingsFileName = "vortalix3d.ini";

// Reads the file at path and applies every key to target, in the order the start-up needs.
// A missing or unreadable file, a missing key or a value out of range gives that key's default.
void loadSettings(const std::string& path, SettingsTarget& target);

// Rewrites the file at path from target, keeping sections and keys the game does not use.
// False with a reason for the user in error when the file cannot be written; the previous file
// is then left as it was, and closing the window goes on.
bool saveSettings(const std::string& path, const SettingsTarget& target, std::string& error);

// True while the effects check box is ticked; every sound trigger asks at the moment it fires.
bool effectsEnabled(const SettingsTarget& target);

} // namespace vx
