/*
 * Turns the program's arguments into a CommandLine, read left to right; an option that takes a
 * value consumes the next argument too. The first bad or unknown argument sets ok to false, fills
 * error with a line naming it, and returns at once, so nothing after it is read. A repeated option
 * overwrites its earlier value. usageText is the help text printed for --help.
 */
#include "app/options.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/quote.h"
#include "ai/levels.h"
#include "match/matchsetup.h"
#include "net/enettransport.h"
#include "net/protocol.h"

namespace vx {

namespace {

// Accepts zero as well as larger numbers. A value below zero, one with trailing characters
// ("12x"), an empty text, or one past INT_MAX is refused, and out is left untouched.
bool readPositive(const char* text, long& out) {
    char* end = nullptr;
    // strtol signals overflow only through errno, so errno is cleared first; otherwise a leftover
    // ERANGE from earlier work would refuse a good number.
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // A number past the range is refused, never taken as the largest one.
    if (!end || *end != '\0' || end == text || v < 0 || errno == ERANGE || v > INT_MAX)
        return false;
    out = v;
    return true;
}

// A seed: any unsigned 64-bit decimal number.
bool readSeed(const char* text, std::uint64_t& out) {
    // strtoull would accept a leading '-' and wrap it ("-1" would become the largest value), so
    // the text must start with a digit. An empty text also fails here, because its first character
    // is the terminator.
    if (!std::isdigit(static_cast<unsigned char>(text[0])))
        return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(text, &end, 10);
    // A value past the 64-bit range sets ERANGE and is refused rather than clamped.
    if (errno == ERANGE || !end || *end != '\0')
        return false;
    out = v;
    return true;
}

// The values of an option that takes any count or delay the timers take.
std::string wholeNumberRange() {
    // The range used in the error lines for --ia-speed, --frames and --games, matching the upper
    // bound readPositive enforces.
    return "0.." + std::to_string(INT_MAX);
}

} // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine cl;
    // A bad value is named with its option and the values it may take.
    auto refuse = [&cl](const std::string& option, const char* value, const std::string& range) {
        // The error names the option; it also quotes the value when there is one, or says a value
        // is missing when the option was the last argument.
        cl.ok = false;
        cl.error = value == nullptr ? option + " needs a value (" + range + ")"
                                    : option + ": " + quoteToken(value) + " is not " + range;
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Null when arg is the last argument, so every option that needs a value checks next
        // before reading it.
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        long value = 0;
        std::uint64_t seed = 0;
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--version") {
            cl.showVersion = true;
        } else if (arg == "--autostart") {
            cl.form.autostart = true;
        } else if (arg == "--report") {
            cl.form.report = true;
        } else if (arg == "--seed") {
            if (!next || !readSeed(next, seed)) {
                refuse(arg, next, "a whole number in 0.." + std::to_string(UINT64_MAX));
                return cl;
            }
            cl.form.seed = seed;
            ++i;
        } else if (arg == "--p1" || arg == "--p2") {
            if (!next || (std::string(next) != "human" && std::string(next) != "computer")) {
                refuse(arg, next, "human or computer");
                return cl;
            }
            (arg == "--p1" ? cl.form.player1Human : cl.form.player2Human) =
                std::string(next) == "human";
            ++i;
        } else if (arg == "--planets") {
            // readPositive admits 0, so the lower bound of 1 is checked here as well; for example
            // "0" and "101" (when kMaxPlanetCount is 100) are both refused.
            if (!next || !readPositive(next, value) || value < 1 || value > kMaxPlanetCount) {
                refuse(arg, next, "a whole number in 1.." + std::to_string(kMaxPlanetCount));
                return cl;
            }
            cl.form.planets = static_cast<int>(value);
            ++i;
        } else if (arg == "--data-folder") {
            // An empty folder name is refused, but --virtual-pad below accepts any text, including
            // an empty one.
            if (!next || next[0] == '\0') {
                refuse(arg, next, "a folder");
                return cl;
            }
            cl.dataFolder = argv[++i];
        } else if (arg == "--virtual-pad") {
            if (!next) {
                refuse(arg, next, "a file of pad commands");
                return cl;
            }
            cl.virtualPadScript = argv[++i];
        } else if (arg == "--host") {
            // Port 0 passes here and is stored as is, meaning any free port; 65535 is the largest
            // value that fits the uint16_t cast.
            if (!next || !readPositive(next, value) || value > 65535) {
                refuse(arg, next, "a port in 0..65535 (0: any free one)");
                return cl;
            }
            cl.form.online.goal = OnlineStart::Goal::host;
            cl.form.online.port = static_cast<std::uint16_t>(value);
            ++i;
        } else if (arg == "--join") {
            std::string host, error;
            std::uint16_t port = 0;
            // The host and port that parseHostPort produces are used only to validate the text.
            // The whole "HOST:PORT" string is stored as the address.
            if (!next || !net::parseHostPort(next, host, port, error)) {
                refuse(arg, next, "HOST:PORT");
                return cl;
            }
            cl.form.online.goal = OnlineStart::Goal::join;
            cl.form.online.address = next;
            ++i;
        } else if (arg == "--code") {
            if (!next || !net::validCode(next)) {
                refuse(arg, next, "a match code");
                return cl;
            }
            cl.form.online.code = next;
            ++i;
        } else if (arg == "--as") {
            ComputerLevel level{};
            if (!next || !parseLevel(next, level)) {
                refuse(arg, next, "a level (beginner, easy, normal, expert)");
                return cl;
            }
            cl.form.online.level = level;
            ++i;
        } else if (arg == "--ia-speed" || arg == "--frames" || arg == "--games") {
            if (!next || !readPositive(next, value)) {
                refuse(arg, next,
                       "a whole number " +
                           std::string(arg == "--ia-speed" ? "of milliseconds " : "") + "in " +
                           wholeNumberRange());
                return cl;
            }
            // The three options share one check. Only --ia-speed is narrowed to int, which is safe
            // because readPositive has already capped the value at INT_MAX.
            if (arg == "--ia-speed")
                cl.form.iaSpeed = static_cast<int>(value);
            else if (arg == "--frames")
                cl.frameLimit = value;
            else
                cl.form.games = value;
            ++i;
        } else if (!arg.empty() && arg[0] != '-' && cl.form.replayFile.empty()) {
            // A kept game's record, shown as a replay at start. A word naming no file is a
            // mistyped option or name: refused here, before any window.
            std::error_code ec;
            // Only the first word without a leading dash can name a record. Once replayFile is
            // set, a second such word falls to the final branch and is reported as an unknown
            // option.
            if (!std::filesystem::is_regular_file(arg, ec)) {
                cl.ok = false;
                cl.error = "unknown option or no such record file: " + quoteToken(arg);
                return cl;
            }
            cl.form.replayFile = arg;
        } else {
            // This also catches an option spelled correctly but placed after a record, for example
            // a second record file.
            cl.ok = false;
            cl.error = "unknown or incomplete option: " + quoteToken(arg);
            return cl;
        }
    }
    return cl;
}

// Returns a string literal, so the pointer stays valid for the whole run and the caller must not
// free it.
const char* usageText() {
    return "usage: vortalix3d [options] [RECORD]\n"
           "  RECORD               a kept game's record file, shown as a replay\n"
           "  --autostart          start a game at once (computer against computer unless\n"
           "                       --p1/--p2 say otherwise) and report its cuts on stdout\n"
           "  --p1 human|computer  who plays the first seat of that game\n"
           "  --p2 human|computer  who plays the second seat\n"
           "  --planets N          planets of that game (1..100)\n"
           "  --games N            with --autostart: N games back to back (0: without end)\n"
           "  --ia-speed MS        the computer's pause before its cut, in milliseconds\n"
           "  --seed S             the same boards, and the same computer cuts, for the same S\n"
           "  --report             one line on stdout for each change a test may wait for:\n"
           "                       the menu coming to rest, a box ticked, a field changed,\n"
           "                       the language, each game's start, cut and end\n"
           "  --frames N           close after N frames (a still view's are not drawn again)\n"
           "  --host PORT          host an online match on PORT (0: any free one)\n"
           "  --join HOST:PORT     join the online match held there; --code C names it,\n"
           "                       needed only where several matches wait (a server)\n"
           "  --as LEVEL           in that match, this side plays at a computer level\n"
           "  --data-folder DIR    keep the game in progress and the finished games in DIR,\n"
           "                       also in a run shaped by --autostart or --ia-speed\n"
           "  --version            the game's version\n"
           "  --help               this text\n"
           "Runs shaped by --autostart or --ia-speed leave the settings file as it was.\n";
}

} // namespace vx
