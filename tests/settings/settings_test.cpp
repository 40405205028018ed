/*
 * Tests loadSettings and saveSettings against a FakeTarget holding a Settings value and a screen
 * size, 1024 x 768 unless a case sets it. loadSettings reads the INI file key by key, clamping or
 * defaulting bad values and adding lines to SettingsFileState.messages, and keeps going after
 * each; saveSettings writes the target's values back, keeping sections, keys and comments the game
 * does not use. defaultsOn1024x768 and firstRunFile are what a missing file must give and what its
 * first save must write.
 */
#include <functional>
#include <gtest/gtest.h>

#include "engine/io/inifile.h"
#include "faketarget.h"
#include "menu/settings.h"
#include "tempdir.h"

namespace vx {
namespace {

using test::FakeTarget;
using test::seat;
using test::TempDir;

// The settings after a first run on a 1024 x 768 screen.
Settings defaultsOn1024x768() {
    Settings s;
    s.computerPause = 4000;
    s.match.planetCount = 20;
    s.debug = false;
    s.match.seats = {seat(true), seat(false)};
    s.language = "english";
    s.windowWidth = 800;
    s.windowHeight = 600;
    // The default 800 x 600 window is centred: (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84.
    s.windowLeft = 112;
    s.windowTop = 84;
    s.vsync = false;
    s.stayOnTop = false;
    s.antiAliasing = AntiAliasing::driverDefault;
    s.volume = 0.5;
    s.effects = true;
    s.music = true;
    return s;
}

// Sections go graphics, game, sound, each followed by a blank line, with the real written by
// formatReal as "0.5".
const std::string firstRunFile =
    "[graphics]\nwindow_width=800\nwindow_height=600\nwindow_x=112\nwindow_y=84\nvsync=0\n"
    "anti_aliasing=default\nstay_on_top=0\ncamera_follows=0\ncolour_blind=0\n\n"
    "[game]\ndebug=0\nplayer1human=1\nplayer2human=0\np1_level=normal\np2_level=normal\nnodes=20\n"
    "ia_speed=4000\nlang=english\ntutorial_offered=0\nonline_assists=0\n\n"
    "[sound]\nmusic=1\neffects=1\nvolume=0.5\n\n";

TEST(Settings, NoFileGivesEveryDefaultAndAFirstCloseWritesTheFullFile) {
    TempDir dir;
    FakeTarget target;
    loadSettings(dir.file(settingsFileName), target);
    EXPECT_EQ(target.s, defaultsOn1024x768());

    std::string error;
    ASSERT_TRUE(saveSettings(dir.file(settingsFileName), target, error)) << error;
    EXPECT_EQ(dir.read(settingsFileName), firstRunFile);
}

// expected edits a copy of the defaults, so each case names only the fields it changes.
struct LoadCase {
    const char* name;
    std::string file;
    std::function<void(Settings&)> expected;
    int screenW = 1024;
    int screenH = 768;
};

// The computer's pause: 100 to 10 000 ms is kept as it stands; anything else would stop the
// computer for good or look like a hang, and is read as the default with one line saying so.
TEST(Settings, AComputerPauseOutsideItsRangeIsTheDefaultWithOneLine) {
    const struct {
        const char* value;
        int pause;
        bool told;
    } cases[] = {
        {"100", 100, false},          {"500", 500, false},     {"1500", 1500, false},
        {"10000", 10000, false},      {"99", 4000, true},      {"0", 4000, true},
        {"-5", 4000, true},           {"10001", 4000, true},   {"2147483647", 4000, true},
    };
    // The range is inclusive at both ends: 100 and 10000 are kept, 99 and 10001 fall back to 4000.
    for (const auto& c : cases) {
        TempDir dir;
        FakeTarget target;
        const SettingsFileState state = loadSettings(
            dir.write(settingsFileName, std::string("[game]\nia_speed=") + c.value + "\nnodes=9\n"),
            target);
        EXPECT_EQ(target.s.computerPause, c.pause) << c.value;
        // A rejected value must not stop the keys after it from loading.
        EXPECT_EQ(target.s.match.planetCount, 9) << c.value << ": the keys after it still load";
        ASSERT_EQ(state.messages.size(), c.told ? 1u : 0u) << c.value;
        if (c.told) {
            EXPECT_NE(state.messages[0].find(std::string("ia_speed ") + c.value), std::string::npos)
                << state.messages[0];
            EXPECT_NE(state.messages[0].find("4000 ms is used"), std::string::npos)
                << state.messages[0];
        }
    }
}

// The camera's switch: 0 or 1 as it stands; any other value is the steady view, with one line
// naming the file and the key.
TEST(Settings, TheCameraSwitchIsZeroOrOneAndAnythingElseTheDefaultWithOneLine) {
    const struct {
        const char* value;
        bool follows, told;
    } cases[] = {{"0", false, false}, {"1", true, false}, {"2", false, true},
                 {"yes", false, true}, {"", false, true}, {"-1", false, true}};
    for (const auto& c : cases) {
        TempDir dir;
        FakeTarget target;
        const std::string path = dir.write(
            settingsFileName, std::string("[graphics]\ncamera_follows=") + c.value + "\n[game]\nnodes=9\n");
        const SettingsFileState state = loadSettings(path, target);
        EXPECT_EQ(target.s.cameraFollows, c.follows) << c.value;
        EXPECT_EQ(target.s.match.planetCount, 9) << c.value;
        ASSERT_EQ(state.messages.size(), c.told ? 1u : 0u) << c.value;
        if (c.told) {
            // The message names the file's path as well as the key.
            EXPECT_NE(state.messages[0].find(path), std::string::npos) << state.messages[0];
            EXPECT_NE(state.messages[0].find("camera_follows"), std::string::npos)
                << state.messages[0];
        }
    }
    // Written back as the player left it.
    TempDir dir;
    FakeTarget target;
    const std::string path = dir.write(settingsFileName, "[graphics]\ncamera_follows=1\n");
    loadSettings(path, target);
    std::string error;
    ASSERT_TRUE(saveSettings(path, target, error)) << error;
    EXPECT_NE(dir.read(settingsFileName).find("camera_follows=1\n"), std::string::npos);
}

// Whether "Learn to play" was offered at a first start, and whether the player allows hints and
// take-backs online: kept as 0 or 1; a damaged value reads as off, with one line.
TEST(Settings, SwitchesOfTheGameAreKeptAndADamagedValueReadsAsOff) {
    const struct {
        const char* key;
        // A pointer to member lets one loop cover both switches.
        bool Settings::*member;
    } switches[] = {{"tutorial_offered", &Settings::tutorialOffered},
                    {"online_assists", &Settings::onlineAssists}};
    const struct {
        const char* value;
        bool on, told;
    } cases[] = {{nullptr, false, false}, {"1", true, false}, {"0", false, false}, {"yes", false, true}};
    for (const auto& sw : switches)
        for (const auto& c : cases) {
            const std::string line =
                c.value ? std::string("[game]\n") + sw.key + "=" + c.value + "\n" : std::string();
            SCOPED_TRACE(sw.key + std::string(" ") + line);
            TempDir dir;
            FakeTarget target;
            const std::string path =
                dir.write(settingsFileName, std::string("[sound]\nmusic=1\n") + line);
            const SettingsFileState state = loadSettings(path, target);
            EXPECT_EQ(target.s.*sw.member, c.on);
            ASSERT_EQ(state.messages.size(), c.told ? 1u : 0u);
            if (c.told) {
                EXPECT_NE(state.messages[0].find(sw.key), std::string::npos);
            }
            // Setting the switch before saving checks it is written as 1 whatever was read.
            target.s.*sw.member = true;
            std::string error;
            ASSERT_TRUE(saveSettings(path, target, error)) << error;
            EXPECT_NE(dir.read(settingsFileName).find(std::string(sw.key) + "=1\n"),
                      std::string::npos);
        }
}

TEST(Settings, LoadsEachKeyWithItsDefaultAndLimits) {
    const LoadCase cases[] = {
        {"nodes 0 loads as 1", "[game]\nnodes=0\n", [](Settings& s) { s.match.planetCount = 1; }},
        {"nodes 250 loads as 100", "[game]\nnodes=250\n",
         [](Settings& s) { s.match.planetCount = 100; }},
        {"nodes not a number loads as 20", "[game]\nnodes=lots\n", [](Settings&) {}},
        {"hexadecimal delay", "[game]\nia_speed=0x7D0\n",
         [](Settings& s) { s.computerPause = 2000; }},
        {"a zero delay gives the default", "[game]\nia_speed=0\n", [](Settings&) {}},
        {"a negative delay gives the default and the keys after it still load",
         "[game]\nia_speed=-5\nnodes=7\nplayer2human=1\nlang=francais\n[sound]\nvolume=0.25\n",
         [](Settings& s) {
             s.match.planetCount = 7;
             s.match.seats[1].kind = SeatKind::person;
             s.language = "francais";
             s.volume = 0.25;
         }},
        {"booleans are integers", "[game]\ndebug=2\nplayer1human=0\nplayer2human=0x1\n",
         [](Settings& s) {
             s.debug = true;
             s.match.seats[0].kind = SeatKind::computer;
             s.match.seats[1].kind = SeatKind::person;
         }},
        {"computer levels", "[game]\np1_level=expert\np2_level=beginner\n",
         [](Settings& s) {
             s.match.seats[0].level = ComputerLevel::expert;
             s.match.seats[1].level = ComputerLevel::beginner;
         }},
        {"a level that is no level, or in capitals, is the normal one",
         "[game]\np1_level=Expert\np2_level=computer\n", [](Settings&) {}},
        {"a boolean that is no integer keeps its default", "[sound]\neffects=no\nmusic=off\n",
         [](Settings&) {}},
        {"names in any case; first occurrence wins",
         "[GAME]\nNodes=9\nnodes=50\n[Graphics]\nVSYNC=1\n[game]\nnodes=60\n",
         [](Settings& s) {
             s.match.planetCount = 9;
             s.vsync = true;
         }},
        {"a language without a file changes nothing", "[game]\nlang=klingon\n",
         [](Settings& s) { s.language = "fr"; }},
        {"language names are exact", "[game]\nlang=English\n",
         [](Settings& s) { s.language = "fr"; }},
        {"2X is not recognised", "[graphics]\nanti_aliasing=2X\n", [](Settings&) {}},
        {"none", "[graphics]\nanti_aliasing=none\n",
         [](Settings& s) {
             s.antiAliasing = AntiAliasing::none;
         }},
        {"2x", "[graphics]\nanti_aliasing=2x\n",
         [](Settings& s) {
             s.antiAliasing = AntiAliasing::twoSamples;
         }},
        {"4x", "[graphics]\nanti_aliasing=4x\n",
         [](Settings& s) {
             s.antiAliasing = AntiAliasing::fourSamples;
         }},
        {"volume 1.5 loads as 1", "[sound]\nvolume=1.5\n", [](Settings& s) { s.volume = 1; }},
        {"volume -3 loads as 0", "[sound]\nvolume=-3\n", [](Settings& s) { s.volume = 0; }},
        {"a decimal comma is no number", "[sound]\nvolume=0,25\n", [](Settings&) {}},
        {"sound off", "[sound]\neffects=0\nmusic=0\n",
         [](Settings& s) {
             s.effects = false;
             s.music = false;
         }},
        {"a stored size and position",
         "[graphics]\nwindow_width=1024\nwindow_height=700\n"
         "window_x=0\nwindow_y=10\nstay_on_top=1\ncolour_blind=1\n",
         [](Settings& s) {
             s.windowWidth = 1024;
             s.windowHeight = 700;
             s.windowLeft = 0;
             s.windowTop = 10;
             s.stayOnTop = true;
             s.colourBlind = true;
         }},
        {"a window smaller than the menu's 800 x 600 is the default one",
         "[graphics]\nwindow_width=799\nwindow_height=599\n", [](Settings&) {}},
        {"the default position centres a stored size", "[graphics]\nwindow_width=1000\n",
         [](Settings& s) {
             s.windowWidth = 1000;
             s.windowLeft = 12;
         }},
        {"full screen", "[graphics]\nwindow_width=1024\nwindow_height=768\n",
         [](Settings& s) {
             s.windowWidth = 1024;
             s.windowHeight = 768;
             s.windowLeft = 0;
             s.windowTop = 0;
         }},
        {"a window larger than the screen gets the default size",
         "[graphics]\nwindow_width=5000\nwindow_height=769\n", [](Settings&) {}},
        {"a window too small to use gets the default size",
         "[graphics]\nwindow_width=100\nwindow_height=-600\n", [](Settings&) {}},
        {"an off-screen position is brought back on the screen",
         "[graphics]\nwindow_x=-300\nwindow_y=5000\n",
         [](Settings& s) {
             s.windowLeft = 0;
             s.windowTop = 168;
         }},
        {"a screen smaller than the default window gets the whole screen", "",
         [](Settings& s) {
             s.windowWidth = 640;
             s.windowHeight = 480;
             s.windowLeft = 0;
             s.windowTop = 0;
         },
         640, 480},
    };
    for (const LoadCase& c : cases) {
        TempDir dir;
        FakeTarget target;
        target.screenW = c.screenW;
        target.screenH = c.screenH;
        Settings expected = defaultsOn1024x768();
        // For another screen the default window is recentred first: (640 - 800) / 2 = -80, which
        // this case then overrides with 0.
        if (c.screenW != 1024) {
            expected.windowLeft = (c.screenW - expected.windowWidth) / 2;
            expected.windowTop = (c.screenH - expected.windowHeight) / 2;
        }
        c.expected(expected);
        loadSettings(dir.write(settingsFileName, c.file), target);
        EXPECT_EQ(target.s, expected) << c.name;
    }
}

// Every field is set away from its default, and 0.4375 is exact in binary, so the text round trip
// must keep it unchanged.
TEST(Settings, EverySettingSurvivesCloseAndRestart) {
    TempDir dir;
    std::string path = dir.file(settingsFileName);
    FakeTarget first;
    first.s.computerPause = 2500;
    first.s.match.planetCount = 57;
    first.s.debug = true;
    first.s.match.seats = {seat(false, ComputerLevel::easy), seat(true, ComputerLevel::expert)};
    first.s.language = "francais";
    first.s.windowWidth = 1024;
    first.s.windowHeight = 700;
    first.s.windowLeft = 0;
    first.s.windowTop = 30;
    first.s.vsync = true;
    first.s.stayOnTop = true;
    first.s.colourBlind = true;
    first.s.antiAliasing = AntiAliasing::fourSamples;
    first.s.volume = 0.4375;
    first.s.effects = false;
    first.s.music = false;
    std::string error;
    ASSERT_TRUE(saveSettings(path, first, error)) << error;

    // Twice round, so a value that drifts on the way shows.
    for (int run = 0; run < 2; ++run) {
        FakeTarget next;
        loadSettings(path, next);
        EXPECT_EQ(next.s, first.s) << "run " << run;
        ASSERT_TRUE(saveSettings(path, next, error)) << error;
    }
    EXPECT_NE(dir.read(settingsFileName).find("volume=0.4375\n"), std::string::npos);
}

TEST(Settings, CloseKeepsWhatTheGameDoesNotUseAndTheComments) {
    TempDir dir;
    std::string path =
        dir.write(settingsFileName, "; written by hand\n\n[mine]\nnote = keep this \n\n"
                                    "[game]\n; the planets\nnodes=0x10\nextra=1\n");
    FakeTarget target;
    loadSettings(path, target);
    EXPECT_EQ(target.s.match.planetCount, 16);
    std::string error;
    ASSERT_TRUE(saveSettings(path, target, error)) << error;
    // Comments and unknown keys stay; "note = keep this " loses its spaces around the key and
    // value; 0x10 is written back as 16; missing game keys follow the existing ones, and the
    // missing sections come after in the order graphics, sound.
    EXPECT_EQ(dir.read(settingsFileName),
              "; written by hand\n\n[mine]\nnote=keep this\n\n"
              "[game]\n; the planets\nnodes=16\nextra=1\ndebug=0\nplayer1human=1\nplayer2human=0\n"
              "p1_level=normal\np2_level=normal\nia_speed=4000\nlang=english\n"
              "tutorial_offered=0\nonline_assists=0\n\n"
              "[graphics]\nwindow_width=800\nwindow_height=600\nwindow_x=112\nwindow_y=84\n"
              "vsync=0\nanti_aliasing=default\nstay_on_top=0\ncamera_follows=0\ncolour_blind=0\n\n"
              "[sound]\nmusic=1\neffects=1\nvolume=0.5\n\n");
}

TEST(Settings, CloseWritesWhatTheHoldersHold) {
    TempDir dir;
    std::string path = dir.write(settingsFileName, "[graphics]\nanti_aliasing=4x\n");
    FakeTarget target;
    target.s = defaultsOn1024x768();
    target.s.antiAliasing = AntiAliasing::twoSamples;
    target.s.language = "fr";
    std::string error;
    ASSERT_TRUE(saveSettings(path, target, error)) << error;
    IniFile written(path);
    // Saving writes the values the target holds, so the file's 4x becomes 2x.
    EXPECT_EQ(written.readString("graphics", "anti_aliasing", ""), "2x");
    EXPECT_EQ(written.readString("game", "nodes", ""), "20");
    EXPECT_EQ(written.readString("game", "lang", ""), "fr");
}

TEST(Settings, AFailedCloseIsReportedNotThrown) {
    TempDir dir;
    FakeTarget target;
    target.s = defaultsOn1024x768();
    std::string error;
    // The folder "gone" does not exist: saving must return false with an error naming the file,
    // rather than throw.
    EXPECT_FALSE(saveSettings(dir.file("gone/" + std::string(settingsFileName)), target, error));
    EXPECT_NE(error.find(settingsFileName), std::string::npos) << error;
}

} // namespace
} // namespace vx
