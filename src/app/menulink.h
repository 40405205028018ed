#pragma once
// What the menu reaches in the main window: the menu's handlers act on the window, the view and
// the match through it, and the settings the menu shows are applied to the window, the
// renderer, the sound and the computer's timer through it. It forwards to TForm1.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menu/menuhost.h"

namespace vx {

class TForm1;

class MenuLink : public MenuHost {
public:
    explicit MenuLink(TForm1& form) : form_(form) {}

    // --- MenuHost ---
    void newGame(const MatchSetup& setup) override;
    bool hasBoard() const override;
    bool boardHasAreteLeft() const override;
    void resetTotals() override;
    void setView(bool game) override;
    void closeWindow() override;
    // A game is in progress in a run of the player's own (scripted --autostart runs close
    // without a question).
    bool gameWouldBeLost() const override;
    WindowGeometry windowGeometry() const override;
    void setWindowTargets(const WindowTargets& t) override;
    void controlSound(const GuiControl& control, ControlSound sound) override;
    bool selectLanguage(const std::string& name) override;
    std::string assetDirectory() const override;
    ChooserOutcome chooseFile(const std::string& directory, const std::string& preselected,
                              std::string& chosen) override;

    // --- SettingsTarget ---
    // Applies what changed since the last call (everything the first time): the window's size
    // and place, stay on top, vsync and anti-aliasing, the debug label, the computer's pause,
    // the volume and the music.
    void settingsChanged(const Settings& settings) override;

    // The settings to save: the menu's, with the window where it now is, the timer's pause, the
    // debug label and the current language.
    Settings settingsToSave() const;

private:
    TForm1& form_;
    std::optional<Settings> applied_;
};

} // namespace vx
