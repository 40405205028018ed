#pragma once
// The game's side of the settings file for tests: the Settings value a start-up would hold, the
// screen it runs on and the languages it has files for, read and written as the game does.
#include <string>
#include <vector>

#include "menu/settings.h"

namespace vx::test {

struct FakeTarget {
    Settings s;
    int screenW = 1024;
    int screenH = 768;
    std::vector<std::string> languages{"english", "francais"};

    FakeTarget() {
        // Before a language is chosen the game has its built-in captions.
        s.language = "fr";
    }
    SettingsContext context() const { return {screenW, screenH, languages}; }
};

inline SettingsFileState loadSettings(const std::string& path, FakeTarget& target) {
    return vx::loadSettings(path, target.context(), target.s);
}

inline SettingsSave writeSettings(const std::string& path, const FakeTarget& target,
                                  const SettingsFileState& state, std::string& message) {
    return vx::writeSettings(path, target.s, state, message);
}

inline bool saveSettings(const std::string& path, const FakeTarget& target, std::string& error) {
    return vx::saveSettings(path, target.s, error);
}

// A seat's kind and level, in a line.
inline Seat seat(bool person, ComputerLevel level = ComputerLevel::normal) {
    return Seat{person ? SeatKind::person : SeatKind::computer, level};
}

} // namespace vx::test
