#include "app/options.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "core/quote.h"

namespace vx {

namespace {

bool readPositive(const char* text, long& out) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // A number past the range is refused, never taken as the largest one.
    if (!end || *end != '\0' || end == text || v < 0 || errno == ERANGE || v > INT_MAX)
        return false;
    out = v;
    return true;
}

} // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        long value = 0;
        if (arg == "--version") {
            cl.showVersion = true;
        } else if (arg == "--autostart") {
            cl.form.autostart = true;
        } else if ((arg == "--p1" || arg == "--p2") && i + 1 < argc &&
                   (std::string(argv[i + 1]) == "human" || std::string(argv[i + 1]) == "computer")) {
            (arg == "--p1" ? cl.form.player1Human : cl.form.player2Human) =
                std::string(argv[i + 1]) == "human";
            ++i;
        } else if (arg == "--planets" && i + 1 < argc && readPositive(argv[i + 1], value) &&
                   value >= 1 && value <= 100) {
            cl.form.planets = static_cast<int>(value);
            ++i;
        } else if (arg == "--virtual-pad" && i + 1 < argc) {
            cl.virtualPadScript = argv[++i];
        } else if ((arg == "--ia-speed" || arg == "--frames") && i + 1 < argc &&
                   readPositive(argv[i + 1], value)) {
            if (arg == "--ia-speed")
                cl.form.iaSpeed = static_cast<int>(value);
            else
                cl.frameLimit = value;
            ++i;
        } else {
            cl.ok = false;
            cl.error = "unknown or incomplete option: " + quoteToken(arg);
            return cl;
        }
    }
    return cl;
}

} // namespace vx
