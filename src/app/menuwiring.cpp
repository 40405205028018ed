// The main window's side of the menu: building it, the start-up and close steps that involve
// it, its per-frame placement, and the pointer and key events it takes.
#include <cstdio>

#include "app/mainform.h"
#include "engine/io/exedir.h"
#include "menu/languages.h"
#include "menu/settings.h"

namespace vx {

void TForm1::buildMenu() {
    menuLink_ = std::make_unique<MenuLink>(*this);
    menu = std::make_unique<MenuForm>(*world.GLBaseControl1, *menuLink_);
    FPSdisplay = menu->FPSdisplay;
    std::string error;
    // Without the layout the controls are drawn in plain colours.
    if (!loadSkinLayout(options_.assetDirectory + "/layout/default.layout",
                        world.GLBaseControl1->skin, error))
        std::fprintf(stderr, "vortalix3d: menu skin: %s\n", error.c_str());
}

void TForm1::loadLanguages() {
    for (const std::string& line : vx::loadLanguages(options_.assetDirectory + "/lang"))
        std::fprintf(stderr, "%s\n", line.c_str());
}

std::string TForm1::settingsPath() const {
    if (!options_.settingsFile.empty()) return options_.settingsFile;
    return options_.assetDirectory + "/" + settingsFileName;
}

void TForm1::loadSettings() {
    settingsState = vx::loadSettings(settingsPath(), *menuLink_);
    for (const std::string& line : settingsState.messages)
        std::fprintf(stderr, "%s\n", line.c_str());
    // A delay given on the command line wins over the file's.
    if (options_.iaSpeed != FormOptions{}.iaSpeed) IAtimer.setInterval(options_.iaSpeed, now_);
}

void TForm1::saveSettings() {
    // A run shaped by the command line leaves the player's settings as they were.
    if (options_.autostart || options_.iaSpeed > 0) return;
    std::string message;
    // A player's first save makes the settings folder in the home.
    if (!createParentFolder(settingsPath(), message)) {
        closeError = message;
        std::fprintf(stderr, "vortalix3d: %s\n", closeError.c_str());
        return;
    }
    switch (vx::writeSettings(settingsPath(), *menuLink_, settingsState, message)) {
    case SettingsSave::saved: break;
    // The player was told at start or made the file read-only: a line is enough.
    case SettingsSave::leftAsItWas: std::fprintf(stderr, "%s\n", message.c_str()); break;
    case SettingsSave::failed:
        closeError = message;
        std::fprintf(stderr, "vortalix3d: %s\n", closeError.c_str());
        break;
    }
}

void TForm1::translateMenu() {
    Bounds b = frame_.bounds();
    menu->translateMenu(b.width, b.height);
}

void TForm1::attachButtonSounds() {
    for (GuiButton* b : menu->releasedButtons()) menu->attachButtonSounds(*b);
    menu->attachButtonSounds(*menu->incvolumebutton);
    menu->attachButtonSounds(*menu->decvolumebutton);
    menu->attachButtonSounds(*menu->p1LevelButton);
    menu->attachButtonSounds(*menu->p2LevelButton);
    MenuForm& m = *menu;
    for (GuiCheckBox* box : {m.glp1human, m.glp1ia, m.glp2human, m.glp2ia, m.aacbdefault, m.aacbnone,
                             m.aacb2x, m.aacb4x, m.Soundcheckbox, m.Musiccheckbox})
        menu->attachCheckBoxSound(*box);
}

void TForm1::placeMenu(double dt) {
    Material* gui = world.scene.materials.find(world.GLBaseControl1->material);
    float alpha = gui ? gui->diffuse.a : 1.0f;
    Bounds b = frame_.bounds();
    menu->placeMenu(dt, b.width, b.height, inGameView, alpha);
    if (gui) gui->diffuse.a = alpha;
}

void TForm1::placeVolumeBar() { menu->placeVolumeBar(); }

void TForm1::unpressButtons() { menu->unpressButtons(); }

bool TForm1::playerIsHuman(int seat) const {
    return (seat == 0 ? menu->glp1human : menu->glp2human)->checked();
}

ComputerLevel TForm1::computerLevel(int seat) const {
    return static_cast<ComputerLevel>(menu->computerLevel(seat));
}

std::string TForm1::planetCountText() const { return menu->GLEdit1->caption; }

std::string TForm1::text(int index) const { return vx::text(index); }

void TForm1::updateScorePanel() {
    menu->showResult(match.annonceCaption, match.p1ScoreCaption, match.p2ScoreCaption,
                     match.general1, match.general2);
    menu->showHelpCounts(match.helpCaption);
}

void TForm1::setCaption(const std::string& controlName, const std::string& text) {
    menu->setCaption(controlName, text);
}

void TForm1::setWindowTitle(const std::string& text) { windowTitle = text; }

} // namespace vx
