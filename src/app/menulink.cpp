#include "app/menulink.h"

#include <cstdio>

#include "ai/levels.h"
#include "app/mainform.h"
#include "engine/platform/filechooser.h"
#include "engine/platform/opendocument.h"
#include "menu/languages.h"

namespace vx {

// ----- the match -----

void MenuLink::newGame() { form_.match.newGame(form_.menu->matchSetup()); }

bool MenuLink::hasBoard() const { return form_.match.board != nullptr; }

bool MenuLink::boardHasAreteLeft() const {
    return form_.match.board && form_.match.board->hasAreteLeft();
}

void MenuLink::resetTotals() {
    form_.match.resetTotals();
    form_.resultTexts.clear();
}

void MenuLink::setView(bool game) { form_.setView(game); }

void MenuLink::closeWindow() { form_.close(); }

// ----- the window -----

int MenuLink::windowWidth() const { return form_.frame().bounds().width; }
int MenuLink::windowHeight() const { return form_.frame().bounds().height; }
int MenuLink::screenWidth() const { return form_.frame().screenWidth(); }
int MenuLink::screenHeight() const { return form_.frame().screenHeight(); }
int MenuLink::windowLeft() const { return form_.frame().bounds().left; }
int MenuLink::windowTop() const { return form_.frame().bounds().top; }

WindowTargets MenuLink::windowTargets() const {
    return {form_.targetLeft, form_.targetTop, form_.targetWidth, form_.targetHeight};
}

void MenuLink::setWindowTargets(const WindowTargets& t) {
    form_.targetLeft = t.left;
    form_.targetTop = t.top;
    form_.targetWidth = t.width;
    form_.targetHeight = t.height;
}

void MenuLink::setWindowSize(int width, int height) {
    Bounds b = form_.frame().bounds();
    b.width = width;
    b.height = height;
    form_.frame().setBounds(b);
}

void MenuLink::setWindowPosition(int left, int top) {
    Bounds b = form_.frame().bounds();
    b.left = left;
    b.top = top;
    form_.frame().setBounds(b);
}

void MenuLink::setTargetSize(int width, int height) {
    form_.targetWidth = width;
    form_.targetHeight = height;
}

bool MenuLink::stayOnTop() const { return form_.frame().stayOnTop(); }
void MenuLink::setStayOnTop(bool on) { form_.frame().setStayOnTop(on); }
bool MenuLink::vsync() const { return form_.vsync; }
void MenuLink::setVsync(bool on) { form_.vsync = on; }
void MenuLink::setViewAntiAliasing(int mode) { form_.antiAliasing = mode; }

// ----- sound -----

double MenuLink::masterVolume() const {
    return form_.audio ? form_.audio->manager().masterVolume() : form_.masterVolume;
}

void MenuLink::setMasterVolume(double v) {
    form_.masterVolume = v;
    if (form_.audio) form_.audio->manager().setMasterVolume(static_cast<float>(v));
}

void MenuLink::setMusicAudible(bool on) {
    form_.musicAudible = on;
    if (form_.audio) form_.audio->musics().setMusicAudible(on);
}

// Each control has its own interface emitter per sample; the shell's sounds check the effects
// box again as they fire, and stop the voice when it is off.
void MenuLink::playSample(const GuiControl& control, const std::string& sample, double volume) {
    if (form_.sounds) form_.sounds->controlSound(&control, sample, static_cast<float>(volume));
}

void MenuLink::stopSample(const GuiControl& control, const std::string& sample) {
    if (form_.sounds) form_.sounds->controlSound(&control, sample, 0.0f);
}

// ----- languages, documents -----

void MenuLink::selectLanguage(const std::string& name) {
    vx::selectLanguage(name, form_);
    form_.menu->captionLevelButtons();
}
std::string MenuLink::currentLanguage() const { return vx::currentLanguage(); }
std::string MenuLink::assetDirectory() const { return form_.options().assetDirectory; }
bool MenuLink::openDocument(const std::string& path) {
    PendingDocument pending{DocumentOpener{}, path};
    if (!pending.opener.start(path)) return false;
    openers_.push_back(std::move(pending));
    return true;
}

void MenuLink::pollDocumentOpeners() {
    for (auto it = openers_.begin(); it != openers_.end();) {
        DocumentOpener::Outcome outcome = it->opener.poll();
        if (outcome == DocumentOpener::Outcome::running) {
            ++it;
            continue;
        }
        if (outcome == DocumentOpener::Outcome::failed) form_.menu->showHelpInScene(it->path);
        it = openers_.erase(it);
    }
}

ChooserOutcome MenuLink::chooseFile(const std::string& directory, const std::string& preselected,
                                    std::string& chosen) {
    // The dialog is a window of its own, where the desktop shows its pointer; the game waits.
    FileChoice c = chooseExistingFile("Vortalix 3D", directory, preselected, chosen);
    switch (c) {
    case FileChoice::chosen: return ChooserOutcome::chosen;
    case FileChoice::cancelled: return ChooserOutcome::cancelled;
    case FileChoice::unavailable: break;
    }
    return ChooserOutcome::unavailable;
}

// ----- the menu's controls as settings -----

int MenuLink::iaTimerInterval() const { return form_.IAtimer.interval(); }
void MenuLink::setIaTimerInterval(int ms) { form_.IAtimer.setInterval(ms, form_.now()); }
std::string MenuLink::planetCountText() const { return form_.menu->GLEdit1->caption; }
void MenuLink::setPlanetCount(int count) { form_.menu->setPlanetCount(count); }
bool MenuLink::debugMode() const { return form_.debugMode; }
void MenuLink::setDebugMode(bool on) { form_.debugMode = on; }
bool MenuLink::player1Human() const { return form_.menu->glp1human->checked(); }
void MenuLink::setPlayer1Human(bool human) { form_.menu->setPlayer1Human(human); }
bool MenuLink::player2Human() const { return form_.menu->glp2human->checked(); }
void MenuLink::setPlayer2Human(bool human) { form_.menu->setPlayer2Human(human); }

// The menu numbers the levels as the computer does, beginner first.
static_assert(static_cast<int>(ComputerLevel::normal) == kDefaultLevel &&
              kLevelCount == static_cast<int>(std::size(kComputerLevels)));

std::string MenuLink::computerLevelName(int seat) const {
    return levelName(static_cast<ComputerLevel>(form_.menu->computerLevel(seat)));
}

void MenuLink::setComputerLevelName(int seat, const std::string& name) {
    ComputerLevel level = ComputerLevel::normal;
    parseLevel(name, level);
    form_.menu->setComputerLevel(seat, static_cast<int>(level));
}
void MenuLink::setAntiAliasing(int mode) { form_.menu->setAntiAliasing(mode); }

bool MenuLink::antiAliasingBoxTicked(AntiAliasingBox box) const {
    const MenuForm& m = *form_.menu;
    switch (box) {
    case AntiAliasingBox::defaultMode: return m.aacbdefault->checked();
    case AntiAliasingBox::none: return m.aacbnone->checked();
    case AntiAliasingBox::twoSamples: return m.aacb2x->checked();
    case AntiAliasingBox::fourSamples: return m.aacb4x->checked();
    }
    return false;
}

bool MenuLink::effectsTicked() const { return form_.menu->Soundcheckbox->checked(); }
void MenuLink::setEffectsTicked(bool ticked) { form_.menu->Soundcheckbox->setChecked(ticked); }
bool MenuLink::musicTicked() const { return form_.menu->Musiccheckbox->checked(); }
void MenuLink::setMusicTicked(bool ticked) { form_.menu->Musiccheckbox->setChecked(ticked); }

} // namespace vx
