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
    menu_.reset();
}

void MenuBridge::buildMenu(GuiRoot& controls) {
    link_ = std::make_unique<MenuLink>(form_);
    menu_ = std::make_unique<MenuForm>(controls, *link_);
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
    settingsState_ = vx::loadSettings(settingsPath(), context, settings);
    for (const std::string& line : settingsState_.messages)
        std::fprintf(stderr, "%s\n", line.c_str());
    if (settingsState_.languageNotFound.empty())
        link_->selectLanguage(settings.language);
    menu_->showSettings(settings);
    // A delay given on the command line wins over the file's.
    if (form_.options().iaSpeed != FormOptions{}.iaSpeed)
        form_.timers.setComputerPause(form_.options().iaSpeed, form_.now());
}

void MenuBridge::saveSettings() {
    // A run shaped by the command line leaves the player's settings as they were.
    if (form_.options().autostart || form_.options().iaSpeed > 0)
        return;
    std::string message;
    // A player's first save makes the settings folder in the home.
    if (!createParentFolder(settingsPath(), message)) {
        std::fprintf(stderr, "vortalix3d: %s\n", message.c_str());
        return;
    }
    switch (vx::writeSettings(settingsPath(), link_->settingsToSave(), settingsState_, message)) {
    case SettingsSave::saved:
        break;
    // The player was told at start or made the file read-only: a line is enough.
    case SettingsSave::leftAsItWas:
        std::fprintf(stderr, "%s\n", message.c_str());
        break;
    case SettingsSave::failed:
        std::fprintf(stderr, "vortalix3d: %s\n", message.c_str());
        break;
    }
}

void MenuBridge::translateMenu() {
    Bounds b = form_.frame().bounds();
    menu_->translateMenu(b.width, b.height);
}

void MenuBridge::attachButtonSounds() {
    for (GuiButton* b : menu_->releasedButtons())
        menu_->attachButtonSounds(*b);
    menu_->attachButtonSounds(*menu_->volumeUpButton);
    menu_->attachButtonSounds(*menu_->volumeDownButton);
    menu_->attachButtonSounds(*menu_->p1LevelButton);
    menu_->attachButtonSounds(*menu_->p2LevelButton);
    for (GuiButton* b : {menu_->p1WeakerButton, menu_->p1StrongerButton, menu_->p2WeakerButton,
                         menu_->p2StrongerButton, menu_->paceButton})
        menu_->attachButtonSounds(*b);
    MenuForm& m = *menu_;
    for (GuiCheckBox* box :
         {m.player1PersonBox, m.player1ComputerBox, m.player2PersonBox, m.player2ComputerBox,
          m.aaDefaultBox, m.aaNoneBox, m.aa2xBox, m.aa4xBox, m.effectsBox, m.musicBox, m.cameraFollowsBox})
        menu_->attachCheckBoxSound(*box);
}

void MenuBridge::placeMenu(double dt) {
    GameScene& world = form_.world;
    Material* gui = world.scene().materials.find(world.controls().material);
    float alpha = gui ? gui->diffuse.a : 1.0f;
    Bounds b = form_.frame().bounds();
    menu_->placeMenu(dt, b.width, b.height, form_.inGameView(), alpha);
    if (gui)
        gui->diffuse.a = alpha;
}

void MenuBridge::placeVolumeBar() {
    menu_->placeVolumeBar();
}

void MenuBridge::unpressButtons() {
    menu_->unpressButtons();
}

void MenuBridge::showFrameRate(double framesPerSecond) {
    char text[64];
    std::snprintf(text, sizeof text, "FPS: %.2f", framesPerSecond);
    menu_->frameRateLabel->caption = text;
}

void MenuBridge::updateScorePanel() {
    const MatchController& match = form_.match;
    const std::array<std::string, 2> faces = generalFaces(match.lastResult());
    menu_->showResult(resultTexts_.announcement, std::to_string(match.totals()[0]),
                      std::to_string(match.totals()[1]), faces[0], faces[1]);
    menu_->showHelpCounts(resultTexts_.helpCounts);
    // The game on the board, during it and after it; the totals below add the games.
    std::string gameScore;
    if (match.board())
        gameScore = textOr(TextId::gameScore, "Partie :") + " " + std::to_string(match.score(0)) +
                    "-" + std::to_string(match.score(1));
    menu_->showGameScore(gameScore);
}

void MenuBridge::setCaption(const std::string& controlName, const std::string& text) {
    menu_->setCaption(controlName, text);
}

void MenuBridge::setWindowTitle(const std::string& text) {
    windowTitle_ = text;
}

} // namespace vx
