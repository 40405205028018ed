#pragma once
// The command line of vortalix3d-cli, checked before anything runs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ai/levels.h"

namespace vx::cli {

enum class Command { help, version, play, generate, choose, analyse, replay };
enum class SeatKind { computer, random };

struct Arguments {
    Command command = Command::help;
    int planets = 20;
    bool planetsGiven = false;
    int games = 1;
    std::optional<std::uint64_t> seed;
    SeatKind p1 = SeatKind::computer;
    SeatKind p2 = SeatKind::computer;
    // The level of each computer seat, and the level choose plays at.
    ComputerLevel p1Level = ComputerLevel::normal;
    ComputerLevel p2Level = ComputerLevel::normal;
    ComputerLevel level = ComputerLevel::normal;
    // play --record DIR: the folder each game's record is written to.
    std::string recordFolder;
    // analyse FILE, replay FILE: the record read.
    std::string recordFile;
};

struct ParseResult {
    Arguments arguments;
    // Empty when the command line is good; otherwise one line naming the bad argument.
    std::string error;
    // The error is an unknown or missing command: the usage follows it.
    bool showUsage = false;
};

inline constexpr int maxPlanets = 1000;
inline constexpr int maxGames = 1000000;

// Parses everything after the program name.
ParseResult parseArguments(const std::vector<std::string>& args);
const char* usageText();

} // namespace vx::cli
