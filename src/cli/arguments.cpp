/*
 * Turns the words after the program name into Arguments. parse reads the command word, then takes
 * options with their values, checking each against the command and its range; analyse and replay
 * also take the first word not starting with "--" as their record file. Every failure is thrown as
 * a BadArgument and caught by parseArguments, so callers receive an error line instead of an
 * exception.
 */
#include "cli/arguments.h"

#include <charconv>

#include "core/quote.h"

namespace vx::cli {

namespace {

// A failure in the command line, carried to the parser's single exit.
struct BadArgument {
    std::string what;
    // Set only for a missing or unknown command, where the caller prints the usage after the
    // error.
    bool showUsage = false;
};

std::optional<std::uint64_t> parseUnsigned(const std::string& text) {
    std::uint64_t v = 0;
    // For an unsigned type from_chars accepts only digits, so "-1", "+5" or " 7" fail, and a value
    // beyond the uint64 range gives an error code rather than wrapping.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end pointer must reach the end of the text, so "12x" is rejected rather than read as 12.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return v;
}

int boundedInt(const std::string& option, const std::string& text, int lo, int hi) {
    auto v = parseUnsigned(text);
    // Comparing in uint64 keeps a huge value such as "99999999999" from overflowing int before the
    // range test; with lo 1 and hi 1000, "0" and "1001" both throw.
    if (!v || *v < static_cast<std::uint64_t>(lo) || *v > static_cast<std::uint64_t>(hi))
        throw BadArgument{option + ": " + quoteToken(text) + " is not a whole number in " +
                          std::to_string(lo) + ".." + std::to_string(hi)};
    return static_cast<int>(*v);
}

const char* levelList = "beginner, easy, normal or expert";

ComputerLevel computerLevel(const std::string& option, const std::string& text) {
    ComputerLevel level = ComputerLevel::normal;
    if (!parseLevel(text, level))
        throw BadArgument{option + ": " + quoteToken(text) + " is not a level (" + levelList +
                          ")"};
    return level;
}

// A seat is a computer of some level ("computer" is the normal one) or a random cutter.
void seat(const std::string& option, const std::string& text, SeatKind& kind,
          ComputerLevel& level) {
    // Both outputs are reset first, so a repeated --p1 keeps only its last value, and "computer"
    // leaves the normal level.
    kind = SeatKind::computer;
    level = ComputerLevel::normal;
    if (text == "random")
        kind = SeatKind::random;
    else if (text != "computer" && !parseLevel(text, level))
        throw BadArgument{option + ": " + quoteToken(text) + " is neither a level (" + levelList +
                          "), computer nor random"};
}

Command command(const std::string& name) {
    if (name == "play")
        return Command::play;
    if (name == "generate")
        return Command::generate;
    if (name == "choose")
        return Command::choose;
    if (name == "analyse")
        return Command::analyse;
    if (name == "replay")
        return Command::replay;
    if (name == "--help" || name == "-h" || name == "help")
        return Command::help;
    if (name == "--version")
        return Command::version;
    // An unknown command asks for the usage, unlike a bad option.
    throw BadArgument{"unknown command " + quoteToken(name), true};
}

// The commands that read one game record named on the command line.
bool takesRecordFile(Command c) { return c == Command::analyse || c == Command::replay; }

bool optionAllowed(Command c, const std::string& option) {
    // Unknown options and options of another command both return false; help and version accept
    // none.
    if (option == "--planets")
        return c == Command::play || c == Command::generate;
    if (option == "--seed")
        return c == Command::play || c == Command::generate || c == Command::choose;
    if (option == "--level")
        return c == Command::choose;
    if (option == "--games" || option == "--p1" || option == "--p2" || option == "--record")
        return c == Command::play;
    return false;
}

Arguments parse(const std::vector<std::string>& args) {
    // No command at all also shows the usage.
    if (args.empty())
        throw BadArgument{"no command given", true};
    Arguments a;
    a.command = command(args[0]);
    for (std::size_t k = 1; k < args.size(); ++k) {
        const std::string& option = args[k];
        // Seen anywhere after the command, --help or --version ends parsing at once, so later
        // words are never checked; the words before it were already checked.
        if (option == "--help" || option == "-h") {
            a.command = Command::help;
            return a;
        }
        if (option == "--version") {
            a.command = Command::version;
            return a;
        }
        // Only the first word that does not start with "--" becomes the record file; a second such
        // word reaches optionAllowed and is rejected as unexpected.
        if (takesRecordFile(a.command) && a.recordFile.empty() && option.rfind("--", 0) != 0) {
            a.recordFile = option;
            continue;
        }
        if (!optionAllowed(a.command, option))
            throw BadArgument{"unexpected argument " + quoteToken(option) + " for " + args[0]};
        if (k + 1 >= args.size())
            throw BadArgument{option + " needs a value"};
        // The next word is taken as the value whatever it looks like, so "--seed --planets" fails
        // the seed's number check.
        const std::string& value = args[++k];
        if (option == "--planets") {
            a.planets = boundedInt(option, value, 1, maxPlanets);
            a.planetsGiven = true;
        } else if (option == "--games") {
            a.games = boundedInt(option, value, 1, maxGames);
        } else if (option == "--seed") {
            a.seed = parseUnsigned(value);
            if (!a.seed)
                throw BadArgument{option + ": " + quoteToken(value) + " is not a whole number"};
        } else if (option == "--record") {
            if (value.empty())
                throw BadArgument{option + " needs a folder"};
            a.recordFolder = value;
        } else if (option == "--p1") {
            seat(option, value, a.p1, a.p1Level);
        } else if (option == "--p2") {
            seat(option, value, a.p2, a.p2Level);
        } else {
            // Only --level reaches this branch, as optionAllowed admits just these seven options.
            a.level = computerLevel(option, value);
        }
    }
    // play falls back to 20 planets, but generate must be given its count.
    if (a.command == Command::generate && !a.planetsGiven)
        throw BadArgument{"generate needs --planets N"};
    if (takesRecordFile(a.command) && a.recordFile.empty())
        throw BadArgument{args[0] + " needs a record FILE"};
    return a;
}

} // namespace

ParseResult parseArguments(const std::vector<std::string>& args) {
    ParseResult r;
    try {
        // Only BadArgument is caught; any other exception leaves this function, and on an error
        // the arguments keep their defaults.
        r.arguments = parse(args);
    } catch (const BadArgument& e) {
        r.error = e.what;
        r.showUsage = e.showUsage;
    }
    return r;
}

const char* usageText() {
    // The 1..1000 and 1..1000000 bounds in this text are maxPlanets and maxGames.
    return "usage: vortalix3d-cli <command> [options]\n"
           "\n"
           "commands:\n"
           "  play [--planets N] [--games G] [--seed S] [--p1 SEAT] [--p2 SEAT] [--record DIR]\n"
           "      plays G games (1) on boards of N planets (20) and prints each result and\n"
           "      the totals; SEAT is a computer level, computer (the normal level, the\n"
           "      default) or random, a seat that cuts a live edge drawn uniformly;\n"
           "      --record writes each game's record into the folder DIR\n"
           "  analyse FILE\n"
           "      values every cut of a game record: the position before it, the best cut\n"
           "      and the points it lost, exact within the expert's reach, otherwise the\n"
           "      normal computer's estimate; then mistakes and points lost per player\n"
           "  replay FILE\n"
           "      prints a game record move by move with the scores\n"
           "  generate --planets N [--seed S]\n"
           "      prints a new board of N planets as board text\n"
           "  choose [--level LEVEL] [--seed S]\n"
           "      reads one board text on standard input and prints the number of the edge\n"
           "      the computer of that level (normal) cuts, or none when no edge is left\n"
           "  --help\n"
           "      prints this text\n"
           "  --version\n"
           "      prints the version\n"
           "\n"
           "N is 1..1000, G is 1..1000000; without --seed the clock seeds the draws.\n"
           "Computer levels: beginner (captures about half of the time, otherwise cuts at\n"
           "random), easy (takes every capture, otherwise hands over as little as it can),\n"
           "normal (the game's computer), expert (the normal computer, then from 20 live\n"
           "edges on a search to the end of the game).\n"
           "Board text: the first line that is neither blank nor a # comment is the planet\n"
           "count; each further one is an edge \"i j\", or \"i j x\" once cut.\n";
}

} // namespace vx::cli
