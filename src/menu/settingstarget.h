#pragma once
// What is told when the settings change: the window, the renderer, the sound and the computer's
// timer take what concerns them. The main window implements it.
#include "menu/gamesettings.h"

namespace vx {

class SettingsTarget {
  public:
    virtual ~SettingsTarget() = default;
    // The settings are now these (at start-up, and after each change in the menu).
    virtual void settingsChanged(const Settings& settings) = 0;
};

} // namespace vx
