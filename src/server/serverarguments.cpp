/*
 * Turns the server's command-line words into ServerArguments in one left-to-right pass. It stops
 * at the first problem and leaves a one-line message in error. It also supplies the usage text
 * that main prints on help or after an error. Numeric options go through one bounded integer
 * parser, and the code prefix is checked with the protocol's own code rules.
 */
#include "server/serverarguments.h"

#include <charconv>

#include "core/quote.h"
#include "net/protocol.h"

namespace vx::server {

namespace {

// Accepts only when std::from_chars reads the whole text as a number within low..high; "12x", an
// empty text, leading spaces or a leading plus all fail. value is written only on success, so a
// rejected option leaves the field at its earlier value.
bool boundedInt(const std::string& text, int low, int high, int& value) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high)
        return false;
    value = v;
    return true;
}

} // namespace

ServerArguments parseServerArguments(const std::vector<std::string>& args, std::string& error) {
    ServerArguments a;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& option = args[k];
        // Help and version count only when reached before any bad argument: "--port x --help"
        // reports the port error, while "--port 80 --help" returns help and skips the check for a
        // missing port at the end.
        if (option == "--help" || option == "-h") {
            a.help = true;
            return a;
        }
        if (option == "--version") {
            a.version = true;
            return a;
        }
        if (option != "--port" && option != "--max-matches" && option != "--bind" &&
            option != "--rejoin-seconds" && option != "--code-prefix") {
            error = "unexpected argument " + quoteToken(option);
            return a;
        }
        // Every other option takes the next word as its value, and that word is consumed here; an
        // option given twice keeps its last value.
        if (k + 1 >= args.size()) {
            error = option + " needs a value";
            return a;
        }
        const std::string& value = args[++k];
        int number = 0;
        if (option == "--port") {
            if (!boundedInt(value, 0, 65535, number)) {
                error = "--port: " + quoteToken(value) + " is not a port 0..65535";
                return a;
            }
            a.port = static_cast<std::uint16_t>(number);
            // portGiven is kept apart from port because 0 is a valid choice, meaning any free
            // port.
            a.portGiven = true;
        } else if (option == "--max-matches") {
            if (!boundedInt(value, 1, kMaxMatchesLimit, a.maxMatches)) {
                error = "--max-matches: " + quoteToken(value) + " is not a number 1..2000";
                return a;
            }
        } else if (option == "--rejoin-seconds") {
            if (!boundedInt(value, 1, 3600, a.rejoinSeconds)) {
                error = "--rejoin-seconds: " + quoteToken(value) + " is not a number 1..3600";
                return a;
            }
        } else if (option == "--bind") {
            a.bindAddress = value;
        } else {
            // Four letters are appended so that validCode judges the prefix as the start of a
            // complete code; the length limit is checked on its own, before the characters.
            if (value.size() > net::kMaxCodeBytes - 6 || !net::validCode(value + "AAAA")) {
                error =
                    "--code-prefix: " + quoteToken(value) + " is not up to 10 of A-Z, 0-9 and -";
                return a;
            }
            a.codePrefix = value;
        }
    }
    // Reached only when every argument was read without error, so a missing port is the one error
    // left to report.
    if (!a.portGiven)
        error = "--port P is needed (0 picks a free port)";
    return a;
}

// A string literal, so the returned pointer stays valid for the whole run of the program.
const char* serverUsage() {
    return "usage: vortalix3d-server --port P [--max-matches N] [--bind ADDRESS]\n"
           "                         [--rejoin-seconds S] [--code-prefix PREFIX]\n"
           "\n"
           "Holds online matches of Vortalix 3D for the game and vortalix3d-cli.\n"
           "  --port P            UDP port to listen on (0: a free one, printed at start)\n"
           "  --max-matches N     matches held at once, 1..2000 (1000)\n"
           "  --bind ADDRESS      IPv4 address to listen on (0.0.0.0: every interface)\n"
           "  --rejoin-seconds S  how long a dropped player may take to come back (60)\n"
           "  --code-prefix P     put before every match code, naming this server\n"
           "  --help, --version\n"
           "Writes one line per event on standard output; ends cleanly on SIGTERM or SIGINT,\n"
           "telling every client.\n";
}

} // namespace vx::server
