#pragma once
// Every setting of the game in one plain value, each default written once here. The settings
// file reads into it and writes from it; the menu shows and edits it; the window, the renderer,
// the sound and the computer's timer are told when it changes (SettingsTarget).
#include <string>

#include "core/antialiasing.h"
#include "match/matchsetup.h"

namespace vx {

// The computer's pause before its cut, in milliseconds: the paces the menu offers, quickest
// first, and the game's own 4 s, which a first run has.
inline constexpr int kComputerPaces[] = {500, 1500, 4000};
inline constexpr int kDefaultComputerPause = 4000;
// A pause the settings file may hold; any other is read as the default.
inline constexpr int kMinComputerPause = 100;
inline constexpr int kMaxComputerPause = 10000;
inline constexpr int kDefaultWindowWidth = 800;
inline constexpr int kDefaultWindowHeight = 600;
// The smallest window the menu and the heads-up display lay out in.
inline constexpr int kMinWindowWidth = 800;
inline constexpr int kMinWindowHeight = 600;
inline constexpr double kDefaultVolume = 0.5;
// The language a first run asks for.
inline constexpr const char* kDefaultLanguage = "english";

struct Settings {
    // --- graphics: the window in screen pixels, and the 3D view ---
    int windowLeft = 0;
    int windowTop = 0;
    int windowWidth = kDefaultWindowWidth;
    int windowHeight = kDefaultWindowHeight;
    bool vsync = false;
    AntiAliasing antiAliasing = AntiAliasing::driverDefault;
    bool stayOnTop = false;
    // The camera turns to the planet under the pointer and keeps framing the board while a
    // person aims; off, the view holds still during a person's turn and moves only when the
    // person moves it.
    bool cameraFollows = false;
    // The players' colours and the lit link in hues that stay apart for red-green colour
    // blindness.
    bool colourBlind = false;
    // --- game ---
    // Shows the frame-rate label.
    bool debug = false;
    // The next game's planet count and seats.
    MatchSetup match;
    int computerPause = kDefaultComputerPause;
    std::string language = kDefaultLanguage;
    // The first game that teaches was offered once already (at a first start).
    bool tutorialOffered = false;
    // Online: this player allows hints and take-backs; a match has them when both players do.
    bool onlineAssists = false;
    // --- sound ---
    bool music = true;
    bool effects = true;
    // Master volume in [0, 1].
    double volume = kDefaultVolume;

    bool operator==(const Settings&) const = default;
};

} // namespace vx
