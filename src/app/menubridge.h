#pragma once
// The main window's bridge to the menu: it owns the menu and the host the menu acts through,
// reads and writes the settings file, loads and applies the languages (the captions and the
// window's title come back through it), places the menu and its volume bar every frame and
// fills the score panel from the match. A part of the main window.
#include <memory>
#include <string>

#include "app/menulink.h"
#include "engine/gui/root.h"
#include "menu/captionsink.h"
#include "menu/matchtexts.h"
#include "menu/menuform.h"
#include "menu/settings.h"

namespace vx {

class TForm1;

class MenuBridge : public CaptionSink {
  public:
    explicit MenuBridge(TForm1& form);
    ~MenuBridge() override;
    MenuBridge(const MenuBridge&) = delete;
    MenuBridge& operator=(const MenuBridge&) = delete;

    // The menu and its host under the controls' root, with the skin's layout.
    void buildMenu(GuiRoot& controls);

    // --- the start-up and the close ---
    void loadLanguages();
    void loadSettings();
    void saveSettings();
    // The settings file beside the executable, or the one the command line names.
    std::string settingsPath() const;
    void translateMenu();
    void attachButtonSounds();

    // --- every frame ---
    void placeMenu(double dt);
    void placeVolumeBar();
    // The score panel shows the match's announcement, totals and faces.
    void updateScorePanel();
    void unpressButtons();
    // The frame-rate label, shown in debug mode.
    void showFrameRate(double framesPerSecond);

    // --- the captions the languages set ---
    void setCaption(const std::string& controlName, const std::string& text) override;
    void setWindowTitle(const std::string& text) override;

    // What the menu acts on the window through.
    MenuLink& link() { return *link_; }
    const MenuLink& link() const { return *link_; }

    // The menu and the about box, with their handlers.
    MenuForm& menu() const { return *menu_; }
    // Title for the desktop's task list; the game loop hands it to the window.
    const std::string& windowTitle() const { return windowTitle_; }
    // The last game's announcement and help counts, in the language of its end, until the
    // next game starts or the totals are reset.
    const ResultTexts& resultTexts() const { return resultTexts_; }
    void showResult(const MatchResult& result) { resultTexts_.show(result); }
    void clearResult() { resultTexts_.clear(); }

  private:
    TForm1& form_;
    std::unique_ptr<MenuForm> menu_;
    std::string windowTitle_ = "Vortalix 3d";
    // What the start-up found in the settings file, for the close.
    SettingsFileState settingsState_;
    ResultTexts resultTexts_;
    std::unique_ptr<MenuLink> link_;
};

} // namespace vx
