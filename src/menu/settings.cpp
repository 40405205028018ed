#include "menu/settings.h"

#include <algorithm>

#include "core/quote.h"
#include "engine/io/inifile.h"
#include "engine/io/numbertext.h"
#include "engine/io/safefile.h"

namespace vx {

namespace {

constexpr const char* graphics = "graphics";
constexpr const char* game = "game";
constexpr const char* sound = "sound";

constexpr int defaultIaSpeed = 4000;
constexpr int defaultPlanetCount = 20;
constexpr int defaultWindowWidth = 800;
constexpr int defaultWindowHeight = 600;
// Below this the menu (800 x 600 of design) cannot be used at all.
constexpr int minimumWindowWidth = 320;
constexpr int minimumWindowHeight = 240;

// A window side from the file: the default when it is smaller than usable or larger than the
// screen, and never more than the screen (a screen smaller than the default window).
int readWindowSide(const IniFile& ini, const char* key, int fallback, int minimum, int screen) {
    int side = ini.readInteger(graphics, key, fallback);
    bool tooLarge = screen > 0 && side > screen;
    if (side < minimum || tooLarge)
        side = fallback;
    if (screen > 0)
        side = std::min(side, screen);
    return side;
}

// A window edge from the file, centred by default and kept so the whole window is on screen.
int readWindowEdge(const IniFile& ini, const char* key, int screen, int side) {
    if (screen <= 0)
        return ini.readInteger(graphics, key, 0);
    int edge = ini.readInteger(graphics, key, (screen - side) / 2);
    return std::clamp(edge, 0, std::max(0, screen - side));
}

int antiAliasingMode(const std::string& word) {
    if (word == "none")
        return 1;
    if (word == "2x")
        return 3;
    if (word == "4x")
        return 5;
    return 0;
}

void loadGame(const IniFile& ini, SettingsTarget& target, SettingsFileState& state) {
    // A negative delay is no delay the timer can take: use the default and go on.
    int iaSpeed = ini.readInteger(game, "ia_speed", defaultIaSpeed);
    target.setIaTimerInterval(iaSpeed < 0 ? defaultIaSpeed : iaSpeed);
    target.setPlanetCount(std::clamp(ini.readInteger(game, "nodes", defaultPlanetCount), 1, 100));
    target.setDebugMode(ini.readBool(game, "debug", false));
    target.setPlayer1Human(ini.readBool(game, "player1human", true));
    target.setPlayer2Human(ini.readBool(game, "player2human", false));
    for (int seat = 0; seat < 2; ++seat) {
        const char* key = seat == 0 ? "p1_level" : "p2_level";
        const std::string level = ini.readString(game, key, "normal");
        target.setComputerLevelName(seat, level);
        if (target.computerLevelName(seat) != level)
            state.messages.push_back("vortalix3d: " + std::string(key) + " " + quoteToken(level) +
                                     " is no computer level; the normal one is used");
    }
    std::string language = ini.readString(game, "lang", "english");
    target.selectLanguage(language);
    if (target.currentLanguage() != language) {
        state.languageNotFound = language;
        state.languageInstead = target.currentLanguage();
        state.messages.push_back("vortalix3d: language " + quoteToken(language) +
                                 " not found; the built-in captions are used");
    }
}

// The one line telling the player what became of a settings file that was there.
void noteFileState(const IniFile& ini, SettingsFileState& state) {
    const std::string& path = ini.path();
    if (ini.readProblem().any()) {
        state.keepFile = true;
        state.messages.push_back(fileMessage(
            path, ini.readProblem().reason +
                      ": settings not read, defaults used; the file is left as it is"));
    } else if (ini.damaged()) {
        state.messages.push_back(fileMessage(path, "unreadable settings, defaults used"));
    } else if (ini.wasRead() && ini.sectionNames().empty()) {
        state.messages.push_back(fileMessage(path, "empty settings file, defaults used"));
    }
}

void loadWindow(const IniFile& ini, SettingsTarget& target) {
    int screenWidth = target.screenWidth();
    int screenHeight = target.screenHeight();
    int width =
        readWindowSide(ini, "window_width", defaultWindowWidth, minimumWindowWidth, screenWidth);
    int height = readWindowSide(ini, "window_height", defaultWindowHeight, minimumWindowHeight,
                                screenHeight);
    target.setTargetSize(width, height);
    target.setWindowSize(width, height);
    // The default position centres the window just sized.
    target.setWindowPosition(readWindowEdge(ini, "window_x", screenWidth, width),
                             readWindowEdge(ini, "window_y", screenHeight, height));
}

void loadView(const IniFile& ini, SettingsTarget& target) {
    target.setVsync(ini.readBool(graphics, "vsync", false));
    target.setStayOnTop(ini.readBool(graphics, "stay_on_top", false));
    target.setAntiAliasing(antiAliasingMode(ini.readString(graphics, "anti_aliasing", "default")));
}

void loadSound(const IniFile& ini, SettingsTarget& target) {
    target.setMasterVolume(std::clamp(ini.readReal(sound, "volume", 0.5), 0.0, 1.0));
    target.setEffectsTicked(ini.readBool(sound, "effects", true));
    target.setMusicTicked(ini.readBool(sound, "music", true));
}

int planetCountToWrite(const SettingsTarget& target) {
    int count = defaultPlanetCount;
    if (!parseInteger(target.planetCountText(), count))
        return defaultPlanetCount;
    return count;
}

void writeAntiAliasing(IniFile& ini, const SettingsTarget& target) {
    struct BoxWord {
        AntiAliasingBox box;
        const char* word;
    };
    static const BoxWord boxes[] = {{AntiAliasingBox::defaultMode, "default"},
                                    {AntiAliasingBox::none, "none"},
                                    {AntiAliasingBox::twoSamples, "2x"},
                                    {AntiAliasingBox::fourSamples, "4x"}};
    // With no box ticked the key keeps what the file held.
    for (const BoxWord& entry : boxes) {
        if (target.antiAliasingBoxTicked(entry.box)) {
            ini.writeString(graphics, "anti_aliasing", entry.word);
        }
    }
}

} // namespace

SettingsFileState loadSettings(const std::string& path, SettingsTarget& target) {
    SettingsFileState state;
    IniFile ini(path);
    noteFileState(ini, state);
    loadGame(ini, target, state);
    loadWindow(ini, target);
    loadView(ini, target);
    loadSound(ini, target);
    return state;
}

// The order of the writes fixes the order of a file written from scratch:
// graphics, game, sound, and within each the keys as written here.
SettingsSave writeSettings(const std::string& path, const SettingsTarget& target,
                           const SettingsFileState& state, std::string& message) {
    message.clear();
    if (state.keepFile) {
        message = fileMessage(path, "was not read at start, so it is left as it was; the "
                                    "settings of this session are not saved");
        return SettingsSave::leftAsItWas;
    }
    std::string notWritable = IniFile::whyNotWritable(path);
    if (!notWritable.empty()) {
        message = fileMessage(path, notWritable + ": the settings of this session are not saved");
        return SettingsSave::leftAsItWas;
    }
    IniFile ini(path);
    // Read at start but not now (changed behind the game's back): never overwrite it blind.
    if (ini.readProblem().any()) {
        message = fileMessage(path, ini.readProblem().reason +
                                        ": the settings of this session are not saved");
        return SettingsSave::leftAsItWas;
    }
    ini.writeInteger(graphics, "window_width", target.windowWidth());
    ini.writeInteger(graphics, "window_height", target.windowHeight());
    ini.writeInteger(graphics, "window_x", target.windowLeft());
    ini.writeInteger(graphics, "window_y", target.windowTop());
    ini.writeBool(graphics, "vsync", target.vsync());
    ini.writeBool(game, "debug", target.debugMode());
    ini.writeBool(game, "player1human", target.player1Human());
    ini.writeBool(game, "player2human", target.player2Human());
    ini.writeString(game, "p1_level", target.computerLevelName(0));
    ini.writeString(game, "p2_level", target.computerLevelName(1));
    ini.writeInteger(game, "nodes", planetCountToWrite(target));
    ini.writeInteger(game, "ia_speed", target.iaTimerInterval());
    ini.writeBool(sound, "music", target.musicTicked());
    ini.writeBool(sound, "effects", target.effectsTicked());
    // A language missing at start stays the player's choice until another is made.
    std::string language = target.currentLanguage();
    if (!state.languageNotFound.empty() && language == state.languageInstead)
        language = state.languageNotFound;
    ini.writeString(game, "lang", language);
    ini.writeReal(sound, "volume", target.masterVolume());
    writeAntiAliasing(ini, target);
    ini.writeBool(graphics, "stay_on_top", target.stayOnTop());
    return ini.save(message) ? SettingsSave::saved : SettingsSave::failed;
}

bool saveSettings(const std::string& path, const SettingsTarget& target, std::string& error) {
    return writeSettings(path, target, SettingsFileState{}, error) == SettingsSave::saved;
}

bool effectsEnabled(const SettingsTarget& target) {
    return target.effectsTicked();
}

} // namespace vx
