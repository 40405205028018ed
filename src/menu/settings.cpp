/*
 * Reads and writes the game's settings as an INI file with the sections graphics, game and sound.
 * loadSettings opens the file, first turns its condition (a read problem, damage, no sections,
 * lines with control bytes) into at most one message, then fills Settings section by section,
 * clamping or defaulting values that are out of range and adding a message for some of them. The
 * SettingsFileState it returns must be handed to writeSettings: its keepFile flag stops any write,
 * and its language fields let a language missing at start be written back unchanged. saveSettings
 * writes with an empty state.
 */
#include "menu/settings.h"

#include <algorithm>

#include "ai/levels.h"
#include "core/quote.h"
#include "engine/io/inifile.h"
#include "engine/io/safefile.h"

namespace vx {

namespace {

// Section names shared by every read and write, so a key is always read from the section it was
// written to.
constexpr const char* graphics = "graphics";
constexpr const char* game = "game";
constexpr const char* sound = "sound";

// Below this the menu (800 x 600 of design) cannot be used at all.
constexpr int minimumWindowWidth = kMinWindowWidth;
constexpr int minimumWindowHeight = kMinWindowHeight;

// A window side from the file: the default when it is smaller than usable or larger than the
// screen, and never more than the screen (a screen smaller than the default window).
int readWindowSide(const IniFile& ini, const char* key, int fallback, int minimum, int screen) {
    // With a screen of 1024 and a stored width of 1280, tooLarge holds and the fallback is taken;
    // if the fallback itself exceeds 1024, the min below cuts it to 1024. A screen of 0 means
    // unknown and skips both screen checks.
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
    // With the screen unknown there is nothing to centre on or clamp to, so the stored value, or
    // 0, is used as it is.
    if (screen <= 0)
        return ini.readInteger(graphics, key, 0);
    // For a screen of 1920 and a side of 800 the default edge is 560 and the allowed range is
    // 0..1120, so a stored 1500 becomes 1120; std::max keeps the upper bound from going negative
    // when side exceeds screen.
    int edge = ini.readInteger(graphics, key, (screen - side) / 2);
    return std::clamp(edge, 0, std::max(0, screen - side));
}

// The words of the file for each anti-aliasing mode; any other word is the default mode.
struct AntiAliasingWord {
    AntiAliasing mode;
    const char* word;
};
// The first entry is the fallback in both directions and also supplies the default word when
// loading, so driverDefault must stay first.
constexpr AntiAliasingWord antiAliasingWords[] = {{AntiAliasing::driverDefault, "default"},
                                                  {AntiAliasing::none, "none"},
                                                  {AntiAliasing::twoSamples, "2x"},
                                                  {AntiAliasing::fourSamples, "4x"}};

// Exact, case-sensitive comparison: "4X" or an empty word gives the driver default.
AntiAliasing antiAliasingMode(const std::string& word) {
    for (const AntiAliasingWord& entry : antiAliasingWords)
        if (word == entry.word)
            return entry.mode;
    return AntiAliasing::driverDefault;
}

const char* antiAliasingWord(AntiAliasing mode) {
    for (const AntiAliasingWord& entry : antiAliasingWords)
        if (mode == entry.mode)
            return entry.word;
    return antiAliasingWords[0].word;
}

// Seat 0 uses the player 1 keys; any other seat number uses the player 2 keys.
const char* humanKey(int seat) { return seat == 0 ? "player1human" : "player2human"; }
const char* levelKey(int seat) { return seat == 0 ? "p1_level" : "p2_level"; }

// Declared ahead because loadGame uses it before its definition.
bool readSwitch(const IniFile& ini, const char* section, const char* key, bool fallback,
                SettingsFileState& state);

void loadGame(const IniFile& ini, const SettingsContext& context, Settings& settings,
              SettingsFileState& state) {
    // A pause of no time would never let the computer play, and one of minutes looks like a
    // hang: outside the range the default is used, and the player is told.
    const int iaSpeed = ini.readInteger(game, "ia_speed", kDefaultComputerPause);
    // The stored value is kept for the message, so the message quotes what the file said, not the
    // default.
    settings.computerPause = iaSpeed;
    if (iaSpeed < kMinComputerPause || iaSpeed > kMaxComputerPause) {
        settings.computerPause = kDefaultComputerPause;
        state.messages.push_back("vortalix3d: ia_speed " + std::to_string(iaSpeed) +
                                 " is not a pause of " + std::to_string(kMinComputerPause) +
                                 " to " + std::to_string(kMaxComputerPause) + " ms; " +
                                 std::to_string(kDefaultComputerPause) + " ms is used");
    }
    // An out-of-range planet count is clamped silently; unlike the pause, no message is added.
    settings.match.planetCount = std::clamp(ini.readInteger(game, "nodes", kDefaultPlanetCount),
                                            kMinPlanetCount, kMaxPlanetCount);
    settings.debug = ini.readBool(game, "debug", false);
    settings.tutorialOffered = readSwitch(ini, game, "tutorial_offered", false, state);
    settings.onlineAssists = readSwitch(ini, game, "online_assists", false, state);
    // A default-constructed set-up supplies each seat's default kind for a missing key.
    const MatchSetup defaults;
    for (int seat = 0; seat < 2; ++seat) {
        Seat& s = settings.match.seats[static_cast<std::size_t>(seat)];
        const bool personByDefault = defaults.seats[static_cast<std::size_t>(seat)].kind == SeatKind::person;
        s.kind = ini.readBool(game, humanKey(seat), personByDefault) ? SeatKind::person
                                                                     : SeatKind::computer;
        const std::string level = ini.readString(game, levelKey(seat), "normal");
        // Normal is preset; when the word is not a level, the message tells the player that normal
        // is used.
        s.level = ComputerLevel::normal;
        if (!parseLevel(level, s.level))
            state.messages.push_back("vortalix3d: " + std::string(levelKey(seat)) + " " +
                                     quoteToken(level) +
                                     " is no computer level; the normal one is used");
    }
    std::string language = ini.readString(game, "lang", kDefaultLanguage);
    const auto& known = context.languages;
    // The language must be one of context.languages. Otherwise settings.language keeps whatever
    // the caller passed in, and both names are recorded so writeSettings can write the missing one
    // back.
    if (std::find(known.begin(), known.end(), language) != known.end()) {
        settings.language = language;
    } else {
        state.languageNotFound = language;
        state.languageInstead = settings.language;
        state.messages.push_back("vortalix3d: language " + quoteToken(language) +
                                 " not found; the built-in captions are used");
    }
}

// "line 5 holds a control byte ..." or "lines 5, 9, 12 and 4 more hold control bytes ...".
std::string badLinesText(const std::vector<int>& lines) {
    constexpr std::size_t kLinesNamed = 3;
    std::string numbers;
    for (std::size_t i = 0; i < lines.size() && i < kLinesNamed; ++i)
        numbers += (i == 0 ? "" : ", ") + std::to_string(lines[i]);
    if (lines.size() > kLinesNamed)
        numbers += " and " + std::to_string(lines.size() - kLinesNamed) + " more";
    const bool one = lines.size() == 1;
    return (one ? "line " : "lines ") + numbers +
           (one ? " holds a control byte" : " hold control bytes") + ": not read, and kept as " +
           (one ? "it is" : "they are") + "; the other lines are read";
}

// The one line telling the player what became of a settings file that was there.
void noteFileState(const IniFile& ini, SettingsFileState& state) {
    const std::string& path = ini.path();
    // Only the first matching case adds a message. Only a read problem sets keepFile, because only
    // then was nothing read and a save would replace the file's content.
    if (ini.readProblem().any()) {
        state.keepFile = true;
        state.messages.push_back(fileMessage(
            path, ini.readProblem().reason +
                      ": settings not read, defaults used; the file is left as it is"));
    } else if (ini.damaged()) {
        state.messages.push_back(fileMessage(path, "unreadable settings, defaults used"));
    } else if (ini.wasRead() && ini.sectionNames().empty()) {
        state.messages.push_back(fileMessage(path, "empty settings file, defaults used"));
    } else if (!ini.badLines().empty()) {
        state.messages.push_back(fileMessage(path, badLinesText(ini.badLines())));
    }
}

void loadWindow(const IniFile& ini, const SettingsContext& context, Settings& settings) {
    const int screenWidth = context.screenWidth;
    const int screenHeight = context.screenHeight;
    // Both sides are read before the edges, because each edge centres and clamps using the side
    // just read.
    settings.windowWidth =
        readWindowSide(ini, "window_width", kDefaultWindowWidth, minimumWindowWidth, screenWidth);
    settings.windowHeight = readWindowSide(ini, "window_height", kDefaultWindowHeight,
                                           minimumWindowHeight, screenHeight);
    // The default position centres the window just sized.
    settings.windowLeft = readWindowEdge(ini, "window_x", screenWidth, settings.windowWidth);
    settings.windowTop = readWindowEdge(ini, "window_y", screenHeight, settings.windowHeight);
}

// A switch of the file that is neither 0 nor 1 is read as its default, and the player is told.
bool readSwitch(const IniFile& ini, const char* section, const char* key, bool fallback,
                SettingsFileState& state) {
    // The default word follows the fallback, so a missing key gives the fallback without a
    // message; a word such as "yes" adds a message and also gives the fallback.
    const std::string word = ini.readString(section, key, fallback ? "1" : "0");
    if (word == "0" || word == "1")
        return word == "1";
    state.messages.push_back(fileMessage(ini.path(), std::string(key) + " " + quoteToken(word) +
                                                         " is neither 0 nor 1; " +
                                                         (fallback ? "1" : "0") + " is used"));
    return fallback;
}

void loadView(const IniFile& ini, Settings& settings, SettingsFileState& state) {
    // These use readBool and add no message for an odd word, unlike camera_follows, which goes
    // through readSwitch.
    settings.vsync = ini.readBool(graphics, "vsync", false);
    settings.stayOnTop = ini.readBool(graphics, "stay_on_top", false);
    settings.cameraFollows = readSwitch(ini, graphics, "camera_follows", false, state);
    settings.colourBlind = ini.readBool(graphics, "colour_blind", false);
    settings.antiAliasing =
        antiAliasingMode(ini.readString(graphics, "anti_aliasing", antiAliasingWords[0].word));
}

void loadSound(const IniFile& ini, Settings& settings) {
    // The volume is clamped to 0..1, so a stored 1.7 gives 1.0.
    settings.volume = std::clamp(ini.readReal(sound, "volume", kDefaultVolume), 0.0, 1.0);
    settings.effects = ini.readBool(sound, "effects", true);
    settings.music = ini.readBool(sound, "music", true);
}

} // namespace

SettingsFileState loadSettings(const std::string& path, const SettingsContext& context,
                               Settings& settings) {
    // noteFileState runs first, so the message about the file as a whole comes before any message
    // about a single value. Fields not read here keep the values the caller passed in.
    SettingsFileState state;
    IniFile ini(path);
    noteFileState(ini, state);
    loadGame(ini, context, settings, state);
    loadWindow(ini, context, settings);
    loadView(ini, settings, state);
    loadSound(ini, settings);
    return state;
}

// The order of the writes fixes the order of a file written from scratch:
// graphics, game, sound, and within each the keys as written here.
SettingsSave writeSettings(const std::string& path, const Settings& settings,
                           const SettingsFileState& state, std::string& message) {
    // Cleared first, so the message holds only text from this call: a reason for not saving, or
    // whatever ini.save reports.
    message.clear();
    // A file that could not be read at start is never overwritten, so the player's file is not
    // replaced by this session's values.
    if (state.keepFile) {
        message = fileMessage(path, "was not read at start, so it is left as it was; the "
                                    "settings of this session are not saved");
        return SettingsSave::leftAsItWas;
    }
    // An empty reason means the path can be written.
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
    ini.writeInteger(graphics, "window_width", settings.windowWidth);
    ini.writeInteger(graphics, "window_height", settings.windowHeight);
    ini.writeInteger(graphics, "window_x", settings.windowLeft);
    ini.writeInteger(graphics, "window_y", settings.windowTop);
    ini.writeBool(graphics, "vsync", settings.vsync);
    ini.writeBool(game, "debug", settings.debug);
    for (int seat = 0; seat < 2; ++seat)
        ini.writeBool(game, humanKey(seat),
                      settings.match.seats[static_cast<std::size_t>(seat)].kind ==
                          SeatKind::person);
    for (int seat = 0; seat < 2; ++seat)
        ini.writeString(game, levelKey(seat),
                        levelName(settings.match.seats[static_cast<std::size_t>(seat)].level));
    ini.writeInteger(game, "nodes", settings.match.planetCount);
    ini.writeInteger(game, "ia_speed", settings.computerPause);
    ini.writeBool(sound, "music", settings.music);
    ini.writeBool(sound, "effects", settings.effects);
    // A language missing at start stays the player's choice until another is made.
    std::string language = settings.language;
    // If the file named "de" and it was missing, settings.language kept its prior value, say "en",
    // recorded as languageInstead. While the player has not changed it, "de" is written back;
    // choosing any other language writes that choice.
    if (!state.languageNotFound.empty() && language == state.languageInstead)
        language = state.languageNotFound;
    ini.writeString(game, "lang", language);
    ini.writeReal(sound, "volume", settings.volume);
    ini.writeString(graphics, "anti_aliasing", antiAliasingWord(settings.antiAliasing));
    ini.writeBool(graphics, "stay_on_top", settings.stayOnTop);
    ini.writeBool(graphics, "camera_follows", settings.cameraFollows);
    ini.writeBool(graphics, "colour_blind", settings.colourBlind);
    ini.writeBool(game, "tutorial_offered", settings.tutorialOffered);
    ini.writeBool(game, "online_assists", settings.onlineAssists);
    // Both leftAsItWas and failed leave the session unsaved, but only failed means a write was
    // attempted.
    return ini.save(message) ? SettingsSave::saved : SettingsSave::failed;
}

bool saveSettings(const std::string& path, const Settings& settings, std::string& error) {
    // An empty state has keepFile false and no missing language, so only the writability and read
    // checks can stop the write; leftAsItWas and failed both give false.
    return writeSettings(path, settings, SettingsFileState{}, error) == SettingsSave::saved;
}

} // namespace vx
