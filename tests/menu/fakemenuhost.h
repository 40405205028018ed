#pragma once
// A main window stand-in for the menu: it keeps what the handlers set and records the calls.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "menu/menuhost.h"

namespace vx {

struct FakeMenuHost : MenuHost {
    bool board = false, areteLeft = false, gameView = false, closed = false;
    // A game in progress that a close would lose.
    bool gameInProgress = false;
    int newGames = 0, resets = 0, viewMode = -1, settingsChanges = 0;
    // The computer's pause the timer would take.
    int computerPause = -1;
    MatchSetup lastSetup;
    int width = 1024, height = 768, screenW = 1280, screenH = 1024;
    WindowTargets targets{100, 50, 1024, 768};
    double volume = 0.5;
    bool musicAudible = false;
    std::vector<std::string> languages, known;
    // The controls' sounds heard: asked for while effectsOn() says effects are on, as the
    // window's sounds would play them (the others stop that control's sound).
    std::vector<ControlSound> heard;
    std::function<bool()> effectsOn = [] { return true; };
    std::string assets = ".";
    ChooserOutcome chooser = ChooserOutcome::cancelled;
    std::string chosenFile;

    void newGame(const MatchSetup& setup) override {
        ++newGames;
        board = true;
        areteLeft = true;
        lastSetup = setup;
    }
    bool hasBoard() const override { return board; }
    bool boardHasAreteLeft() const override { return areteLeft; }
    void resetTotals() override { ++resets; }
    void setView(bool game) override { gameView = game; }
    void closeWindow() override { closed = true; }
    bool gameWouldBeLost() const override { return gameInProgress; }
    WindowGeometry windowGeometry() const override {
        return {targets, width, height, screenW, screenH};
    }
    void setWindowTargets(const WindowTargets& t) override { targets = t; }
    // What the renderer and the sound would take of the settings.
    void settingsChanged(const Settings& s) override {
        ++settingsChanges;
        viewMode = static_cast<int>(s.antiAliasing);
        volume = s.volume;
        musicAudible = s.music;
        computerPause = s.computerPause;
    }
    void controlSound(const GuiControl&, ControlSound sound) override {
        if (effectsOn()) heard.push_back(sound);
    }
    // Every name asked for; the ones in known are found.
    bool selectLanguage(const std::string& name) override {
        languages.push_back(name);
        return known.empty() || std::find(known.begin(), known.end(), name) != known.end();
    }
    std::string assetDirectory() const override { return assets; }
    ChooserOutcome chooseFile(const std::string&, const std::string&, std::string& chosen) override {
        chosen = chosenFile;
        return chooser;
    }
};

} // namespace vx
