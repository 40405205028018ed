#pragma once
// The settings' holders as plain fields, behaving as the menu's controls do, with a log of the
// calls the settings load makes.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "menu/settingstarget.h"

namespace vx::test {

struct HolderState {
    int iaInterval = 0;
    std::string planetCount = "30";
    bool debug = false;
    bool p1Human = true;
    bool p2Human = false;
    std::string p1Level = "normal", p2Level = "normal";
    std::string language = "fr";
    int width = 0, height = 0, left = 0, top = 0;
    int targetWidth = 0, targetHeight = 0;
    bool vsync = false;
    bool onTop = false;
    int aaMode = -1;
    bool aaTicked[4] = {false, false, false, false};
    double volume = 0;
    bool effects = false;
    bool music = false;

    bool operator==(const HolderState&) const = default;
};

class FakeTarget : public SettingsTarget {
  public:
    HolderState s;
    int screenW = 1024;
    int screenH = 768;
    std::set<std::string> languages{"english", "francais"};
    std::vector<std::string> log;

    int iaTimerInterval() const override { return s.iaInterval; }
    void setIaTimerInterval(int ms) override {
        s.iaInterval = ms;
        log.push_back("ia_speed");
    }
    std::string planetCountText() const override { return s.planetCount; }
    // As the menu does: the caption holds the count clamped to 1..100.
    void setPlanetCount(int n) override {
        s.planetCount = std::to_string(std::clamp(n, 1, 100));
        log.push_back("nodes");
    }
    bool debugMode() const override { return s.debug; }
    void setDebugMode(bool on) override {
        s.debug = on;
        log.push_back("debug");
    }
    bool player1Human() const override { return s.p1Human; }
    void setPlayer1Human(bool h) override {
        s.p1Human = h;
        log.push_back("player1human");
    }
    bool player2Human() const override { return s.p2Human; }
    void setPlayer2Human(bool h) override {
        s.p2Human = h;
        log.push_back("player2human");
    }
    std::string computerLevelName(int seat) const override {
        return seat == 0 ? s.p1Level : s.p2Level;
    }
    // As the window does: a name that is no level gives the normal level.
    void setComputerLevelName(int seat, const std::string& name) override {
        const bool known =
            name == "beginner" || name == "easy" || name == "normal" || name == "expert";
        (seat == 0 ? s.p1Level : s.p2Level) = known ? name : "normal";
        log.push_back(seat == 0 ? "p1_level" : "p2_level");
    }
    void selectLanguage(const std::string& name) override {
        if (languages.count(name))
            s.language = name;
        log.push_back("lang");
    }
    std::string currentLanguage() const override { return s.language; }
    int windowWidth() const override { return s.width; }
    int windowHeight() const override { return s.height; }
    int windowLeft() const override { return s.left; }
    int windowTop() const override { return s.top; }
    void setWindowSize(int w, int h) override {
        s.width = w;
        s.height = h;
        log.push_back("window size");
    }
    void setWindowPosition(int l, int t) override {
        s.left = l;
        s.top = t;
        log.push_back("window position");
    }
    void setTargetSize(int w, int h) override {
        s.targetWidth = w;
        s.targetHeight = h;
        log.push_back("target size");
    }
    int screenWidth() const override { return screenW; }
    int screenHeight() const override { return screenH; }
    bool vsync() const override { return s.vsync; }
    void setVsync(bool on) override {
        s.vsync = on;
        log.push_back("vsync");
    }
    bool stayOnTop() const override { return s.onTop; }
    void setStayOnTop(bool on) override {
        s.onTop = on;
        log.push_back("stay_on_top");
    }
    // As the menu does: exactly the box of the mode is ticked, the default one for odd modes.
    void setAntiAliasing(int mode) override {
        std::fill(std::begin(s.aaTicked), std::end(s.aaTicked), false);
        int box = mode == 1 ? 1 : mode == 3 ? 2 : mode == 5 ? 3 : 0;
        s.aaTicked[box] = true;
        s.aaMode = mode;
        log.push_back("anti_aliasing");
    }
    bool antiAliasingBoxTicked(AntiAliasingBox box) const override {
        return s.aaTicked[static_cast<int>(box)];
    }
    double masterVolume() const override { return s.volume; }
    void setMasterVolume(double v) override {
        s.volume = v;
        log.push_back("volume");
    }
    bool effectsTicked() const override { return s.effects; }
    void setEffectsTicked(bool t) override {
        s.effects = t;
        log.push_back("effects");
    }
    bool musicTicked() const override { return s.music; }
    void setMusicTicked(bool t) override {
        s.music = t;
        log.push_back("music");
    }
};

} // namespace vx::test
