#pragma once
// A main window stand-in for the menu: it keeps what the handlers set and records the calls.
#include <string>
#include <vector>

#include "menu/menuhost.h"

namespace vx {

struct FakeMenuHost : MenuHost {
    bool board = false, areteLeft = false, gameView = false, closed = false;
    int newGames = 0, resets = 0, viewMode = -1;
    int width = 1024, height = 768, screenW = 1280, screenH = 1024;
    WindowTargets targets{100, 50, 1024, 768};
    double volume = 0.5;
    bool musicAudible = false;
    std::vector<std::string> samples, languages, opened;
    std::string assets = ".";
    ChooserOutcome chooser = ChooserOutcome::cancelled;
    std::string chosenFile;

    void newGame() override {
        ++newGames;
        board = true;
        areteLeft = true;
    }
    bool hasBoard() const override { return board; }
    bool boardHasAreteLeft() const override { return areteLeft; }
    void resetTotals() override { ++resets; }
    void setView(bool game) override { gameView = game; }
    void closeWindow() override { closed = true; }
    int windowWidth() const override { return width; }
    int windowHeight() const override { return height; }
    int screenWidth() const override { return screenW; }
    int screenHeight() const override { return screenH; }
    WindowTargets windowTargets() const override { return targets; }
    void setWindowTargets(const WindowTargets& t) override { targets = t; }
    void setViewAntiAliasing(int mode) override { viewMode = mode; }
    double masterVolume() const override { return volume; }
    void setMasterVolume(double v) override { volume = v; }
    void setMusicAudible(bool on) override { musicAudible = on; }
    void playSample(const GuiControl&, const std::string& sample, double) override {
        samples.push_back(sample);
    }
    void stopSample(const GuiControl&, const std::string&) override {}
    void selectLanguage(const std::string& name) override { languages.push_back(name); }
    std::string assetDirectory() const override { return assets; }
    // False: the desktop has no opener at all.
    bool openerAvailable = true;
    bool openDocument(const std::string& path) override {
        if (!openerAvailable) return false;
        opened.push_back(path);
        return true;
    }
    ChooserOutcome chooseFile(const std::string&, const std::string&, std::string& chosen) override {
        chosen = chosenFile;
        return chooser;
    }
};

} // namespace vx
