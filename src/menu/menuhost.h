#pragma once
// What the menu's handlers ask of the main window. The main window implements it; the menu
// keeps no other reference to the rest of the game. The settings the menu edits go to the
// window through the SettingsTarget side.
#include <string>

#include "match/matchsetup.h"
#include "menu/settingstarget.h"

namespace vx {

class GuiControl;

// The window's target geometry, screen pixels.
struct WindowTargets {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const WindowTargets&) const = default;
};

// Where the window is headed, how large it is now and the screen it lies on (0 when unknown).
struct WindowGeometry {
    WindowTargets targets;
    int width = 0, height = 0;
    int screenWidth = 0, screenHeight = 0;
};

// How a file chooser ended.
enum class ChooserOutcome { chosen, cancelled, unavailable };

// The sounds the menu's controls make.
enum class ControlSound {
    buttonEnter,
    buttonLeave,
    checkBoxClick,
    // The second computer-player box clicks more softly.
    softCheckBoxClick,
};

class MenuHost : public SettingsTarget {
public:
    // A new game from the set-up the menu shows.
    virtual void newGame(const MatchSetup& setup) = 0;
    virtual bool hasBoard() const = 0;
    // The board still has an edge to cut (false once a game has been played to its end).
    virtual bool boardHasAreteLeft() const = 0;
    virtual void resetTotals() = 0;
    virtual void setView(bool game) = 0;
    // Closes the main window; closing saves the settings.
    virtual void closeWindow() = 0;
    // Whether closing now would lose a game: the player is asked first then.
    virtual bool gameWouldBeLost() const = 0;

    virtual WindowGeometry windowGeometry() const = 0;
    virtual void setWindowTargets(const WindowTargets& t) = 0;

    // A control's sound, from that control's own emitter for it, so the sounds of different
    // controls overlap. It plays while effects are on; with effects off it stops that control's
    // sound if it is still playing.
    virtual void controlSound(const GuiControl& control, ControlSound sound) = 0;

    // Makes the language of that name current and captions the menu; false, with nothing
    // changed, when there is no such language.
    virtual bool selectLanguage(const std::string& name) = 0;
    // Folder of the game's files (lang/, doc/ ...).
    virtual std::string assetDirectory() const = 0;
    // The desktop's file chooser in directory with preselected chosen; chosen gets the path.
    virtual ChooserOutcome chooseFile(const std::string& directory, const std::string& preselected,
                                      std::string& chosen) = 0;
};

} // namespace vx
