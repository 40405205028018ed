#include "app/menubridge.h"

#include <cstdio>

#include "app/mainform.h"
#include "engine/io/exedir.h"
#include "menu/languages.h"
#include "menu/settings.h"

namespace vx {

MenuBridge::MenuBridge(TForm1& form) : form_(form) {}

// The menu goes before the host it acts through.
MenuBridge::~MenuBridge() {
    menu.reset();
}

void MenuBridge::buildMenu(GuiRoot& controls) {
    link_ = std::make_unique<MenuLink>(form_);
    menu = std::make_unique<MenuForm>(controls, *link_);
    std::string error;
    // Without the layout the controls are drawn in plain colours.
    if (!loadSkinLayout(form_.options().assetDirectory + "/layout/default.layout", controls.skin,
                        error))
        std::fprintf(stderr, "vortalix3d: menu skin: %s\n", error.c_str());
}

void MenuBridge::loadLanguages() {
    for (const std::string& line : vx::loadLanguages(form_.options().assetDirectory + "/lang"))
        std::fprintf(stderr, "%s\n", line.c_str());
}

std::string MenuBridge::settingsPath() const {
    if (!form_.options().settingsFile.empty())
        return form_.options().settingsFile;
    return form_.options().assetDirectory + "/" + settingsFileName;
}

void MenuBridge::loadSettings() {
    Settings settings;
    // A language the file asks for without a file of it leaves the built-in captions.
    settings.language = vx::currentLanguage();
    const SettingsContext context{form_.frame().screenWidth(), form_.frame().screenHeight(),
                                  languageNames()};
    settingsState = vx::loadSettings(settingsPath(), context, settings);
    for (const std::string& line : settingsState.messages)
        std::fprintf(stderr, "%s\n", line.c_str());
    if (settingsState.languageNotFound.empty())
        link_->selectLanguage(settings.language);
    menu->showSettings(settings);
    // A delay given on the command line wins over the file's.
    if (form_.options().iaSpeed != FormOptions{}.iaSpeed)
        form_.timers.IAtimer.setInterval(form_.options().iaSpeed, form_.now());
}

void MenuBridge::saveSettings() {
    // A run shaped by the command line leaves the player's settings as they were.
    if (form_.options().autostart || form_.options().iaSpeed > 0)
        return;
    std::string message;
    // A player's first save makes the settings folder in the home.
    if (!createParentFolder(settingsPath(), message)) {
        closeError = message;
        std::fprintf(stderr, "vortalix3d: %s\n", closeError.c_str());
        return;
    }
    switch (vx::writeSettings(settingsPath(), link_->settingsToSave(), settingsState, message)) {
    case SettingsSave::saved:
        break;
    // The player was told at start or made the file read-only: a line is enough.
    case SettingsSave::leftAsItWas:
        std::fprintf(stderr, "%s\n", message.c_str());
        break;
    case SettingsSave::failed:
        closeError = message;
        std::fprintf(stderr, "vortalix3d: %s\n", closeError.c_str());
        break;
    }
}

void MenuBridge::translateMenu() {
    Bounds b = form_.frame().bounds();
    menu->translateMenu(b.width, b.height);
}

void MenuBridge::attachButtonSounds() {
    for (GuiButton* b : menu->releasedButtons())
        menu->attachButtonSounds(*b);
    menu->attachButtonSounds(*menu->volumeUpButton);
    menu->attachButtonSounds(*menu->volumeDownButton);
    menu->attachButtonSounds(*menu->p1LevelButton);
    menu->attachButtonSounds(*menu->p2LevelButton);
    MenuForm& m = *menu;
    for (GuiCheckBox* box :
         {m.player1PersonBox, m.player1ComputerBox, m.player2PersonBox, m.player2ComputerBox,
          m.aaDefaultBox, m.aaNoneBox, m.aa2xBox, m.aa4xBox, m.effectsBox, m.musicBox})
        menu->attachCheckBoxSound(*box);
}

void MenuBridge::placeMenu(double dt) {
    GameScene& world = form_.world;
    Material* gui = world.scene.materials.find(world.GLBaseControl1->material);
    float alpha = gui ? gui->diffuse.a : 1.0f;
    Bounds b = form_.frame().bounds();
    menu->placeMenu(dt, b.width, b.height, form_.inGameView, alpha);
    if (gui)
        gui->diffuse.a = alpha;
}

void MenuBridge::placeVolumeBar() {
    menu->placeVolumeBar();
}

void MenuBridge::unpressButtons() {
    menu->unpressButtons();
}

void MenuBridge::showFrameRate(double framesPerSecond) {
    char text[64];
    std::snprintf(text, sizeof text, "FPS: %.2f", framesPerSecond);
    menu->FPSdisplay->caption = text;
}

void MenuBridge::updateScorePanel() {
    const MatchController& match = form_.match;
    const std::array<std::string, 2> faces = generalFaces(match.lastResult);
    menu->showResult(resultTexts.announcement, std::to_string(match.totalScore1),
                     std::to_string(match.totalScore2), faces[0], faces[1]);
    menu->showHelpCounts(resultTexts.helpCounts);
}

void MenuBridge::setCaption(const std::string& controlName, const std::string& text) {
    menu->setCaption(controlName, text);
}

void MenuBridge::setWindowTitle(const std::string& text) {
    windowTitle = text;
}

} // namespace vx
