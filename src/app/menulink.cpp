/*
 * Carries out what the menu asks of the main window, each method passing straight to one of the
 * window's parts: the match, the window's glide and frame, the timers, the sound, the languages
 * and the file chooser. Settings go both ways. settingsChanged applies them and remembers the last
 * set applied, so later calls touch only what changed. settingsToSave reads them back from the
 * live window and parts.
 */
#include "app/menulink.h"

#include <cstdio>

#include "app/mainform.h"
#include "engine/platform/filechooser.h"
#include "menu/languages.h"

namespace vx {

// ----- the match -----

void MenuLink::newGame(const MatchSetup& setup) { form_.match.newGame(setup); }

bool MenuLink::hasBoard() const { return form_.match.board() != nullptr; }

bool MenuLink::boardHasAreteLeft() const { return form_.match.gameInProgress(); }

// The announcement is cleared with the totals, so the score panel does not keep showing a result
// the reset totals no longer count.
void MenuLink::resetTotals() {
    form_.match.resetTotals();
    form_.menuBridge.clearResult();
}

void MenuLink::setView(bool game) { form_.setView(game); }

void MenuLink::closeWindow() { form_.close(); }

// With --autostart this is always false, so a scripted run never asks before closing.
bool MenuLink::gameWouldBeLost() const {
    // A game kept in the data folder is offered again at the next start: closing loses nothing.
    return form_.match.gameInProgress() && !form_.options().autostart &&
           !form_.keeper.gameInProgressKept();
}

// ----- the window -----

WindowGeometry MenuLink::windowGeometry() const {
    const Bounds b = form_.frame().bounds();
    const WindowGlide& glide = form_.windowGlide;
    // The rectangle is where the glide is heading, not where the window stands now; the current
    // size comes from the frame's bounds.
    return {{glide.targetLeft(), glide.targetTop(), glide.targetWidth(), glide.targetHeight()},
            b.width,
            b.height,
            form_.frame().screenWidth(),
            form_.frame().screenHeight()};
}

void MenuLink::setWindowTargets(const WindowTargets& t) {
    form_.windowGlide.setTargets(t.left, t.top, t.width, t.height);
}

// ----- the settings -----

void MenuLink::settingsChanged(const Settings& s) {
    // The first call has nothing to compare with, so every setting is applied once; on later calls
    // `was` is the last set applied.
    const bool all = !applied_;
    const Settings was = applied_.value_or(s);
    if (all || s.windowWidth != was.windowWidth || s.windowHeight != was.windowHeight ||
        s.windowLeft != was.windowLeft || s.windowTop != was.windowTop) {
        // The glide learns the new size before the frame is set to it.
        form_.windowGlide.resizeTo(s.windowWidth, s.windowHeight);
        form_.frame().setBounds(Bounds{s.windowLeft, s.windowTop, s.windowWidth, s.windowHeight});
    }
    if (all || s.stayOnTop != was.stayOnTop) form_.frame().setStayOnTop(s.stayOnTop);
    // The view request and the colour-blind mode are applied on every call, whether they changed
    // or not.
    form_.requestView(ViewRequest{static_cast<int>(s.antiAliasing), s.vsync, s.debug});
    if (all || s.cameraFollows != was.cameraFollows)
        form_.cameraRig.setSteady(!s.cameraFollows);
    form_.hud.setColourBlind(s.colourBlind);
    if (all || s.computerPause != was.computerPause)
        form_.timers.setComputerPause(s.computerPause, form_.now());
    if (all || s.volume != was.volume)
        form_.sound.setVolume(s.volume);
    if (all || s.music != was.music)
        form_.sound.setMusicAudible(s.music);
    // Example: if only the volume changed since the last call, only setVolume runs here, besides
    // the view request and the colour-blind mode.
    applied_ = s;
}

Settings MenuLink::settingsToSave() const {
    // The menu's settings are the base; the window's place, size, stay-on-top, vsync, debug, pause
    // and language are then taken from their live owners.
    Settings s = form_.menuBridge.menu().settings();
    const Bounds b = form_.frame().bounds();
    s.windowLeft = b.left;
    s.windowTop = b.top;
    s.windowWidth = b.width;
    s.windowHeight = b.height;
    s.stayOnTop = form_.frame().stayOnTop();
    s.vsync = form_.view().vsync;
    s.debug = form_.view().debugMode;
    s.computerPause = form_.timers.computerPause();
    s.language = vx::currentLanguage();
    // Once the tutorial has been offered, this stays true in every later save.
    s.tutorialOffered = s.tutorialOffered || form_.tutorial.offered();
    s.onlineAssists = form_.online.assistsWanted();
    return s;
}

// ----- sound -----

// Each control has its own interface emitter per sample; the shell's sounds check the effects
// box again as they fire, and stop the voice when it is off.
void MenuLink::controlSound(const GuiControl& control, ControlSound sound) {
    form_.sound.controlSound(&control, sound);
}

// ----- languages, documents -----

bool MenuLink::selectLanguage(const std::string& name) {
    // The level buttons and the replay list get their captions again even when the language was
    // not found.
    const bool found = vx::selectLanguage(name, form_.menuBridge);
    form_.menuBridge.menu().captionLevelButtons();
    form_.replay.refresh();
    return found;
}
std::string MenuLink::assetDirectory() const { return form_.options().assetDirectory; }

ChooserOutcome MenuLink::chooseFile(const std::string& directory, const std::string& preselected,
                                    std::string& chosen) {
    // The dialog is a window of its own, where the desktop shows its pointer; the game waits.
    FileChoice c = chooseExistingFile("Vortalix 3D", directory, preselected, chosen);
    switch (c) {
    case FileChoice::chosen: return ChooserOutcome::chosen;
    case FileChoice::cancelled: return ChooserOutcome::cancelled;
    // Unavailable, like any value these cases do not name, falls through to the return below.
    case FileChoice::unavailable: break;
    }
    return ChooserOutcome::unavailable;
}

} // namespace vx
