#pragma once
// What the menu and the settings file reach in the main window: the menu's handlers act on the
// window, the view and the match through it, and the settings are read into and written from
// the holders it names. It forwards to TForm1 and its menu.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/opendocument.h"
#include "menu/menuhost.h"
#include "menu/settingstarget.h"

namespace vx {

class TForm1;

class MenuLink : public MenuHost, public SettingsTarget {
public:
    explicit MenuLink(TForm1& form) : form_(form) {}

    // --- MenuHost ---
    void newGame() override;
    bool hasBoard() const override;
    bool boardHasAreteLeft() const override;
    void resetTotals() override;
    void setView(bool game) override;
    void closeWindow() override;
    int windowWidth() const override;
    int windowHeight() const override;
    int screenWidth() const override;
    int screenHeight() const override;
    WindowTargets windowTargets() const override;
    void setWindowTargets(const WindowTargets& t) override;
    void setViewAntiAliasing(int mode) override;
    double masterVolume() const override;
    void setMasterVolume(double v) override;
    void setMusicAudible(bool on) override;
    void playSample(const GuiControl& control, const std::string& sample, double volume) override;
    void stopSample(const GuiControl& control, const std::string& sample) override;
    void selectLanguage(const std::string& name) override;
    std::string assetDirectory() const override;
    bool openDocument(const std::string& path) override;
    ChooserOutcome chooseFile(const std::string& directory, const std::string& preselected,
                              std::string& chosen) override;

    // --- SettingsTarget ---
    int iaTimerInterval() const override;
    void setIaTimerInterval(int milliseconds) override;
    std::string planetCountText() const override;
    void setPlanetCount(int count) override;
    bool debugMode() const override;
    void setDebugMode(bool on) override;
    bool player1Human() const override;
    void setPlayer1Human(bool human) override;
    bool player2Human() const override;
    void setPlayer2Human(bool human) override;
    std::string computerLevelName(int seat) const override;
    void setComputerLevelName(int seat, const std::string& name) override;
    std::string currentLanguage() const override;
    int windowLeft() const override;
    int windowTop() const override;
    void setWindowSize(int width, int height) override;
    void setWindowPosition(int left, int top) override;
    void setTargetSize(int width, int height) override;
    bool vsync() const override;
    void setVsync(bool on) override;
    bool stayOnTop() const override;
    void setStayOnTop(bool on) override;
    void setAntiAliasing(int mode) override;
    bool antiAliasingBoxTicked(AntiAliasingBox box) const override;
    bool effectsTicked() const override;
    void setEffectsTicked(bool ticked) override;
    bool musicTicked() const override;
    void setMusicTicked(bool ticked) override;

    // Watches the openers of the help page: the page is shown in the scene when one ends
    // without a viewer having taken it. Called every frame.
    void pollDocumentOpeners();

private:
    TForm1& form_;
    struct PendingDocument {
        DocumentOpener opener;
        std::string path;
    };
    std::vector<PendingDocument> openers_;
};

} // namespace vx
