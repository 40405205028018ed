#pragma once
// The command line of the game.
#include <string>

#include "app/mainform.h"

namespace vx {

struct CommandLine {
    FormOptions form;
    // Stop after this many turns of the frame loop, drawn or not (0: run until closed).
    long frameLimit = 0;
    // --help: print the usage and stop.
    bool help = false;
    // For tests: a file or pipe of pad commands that move a virtual game controller
    // ("press a", "release a", "axis leftx -1"); empty for none.
    std::string virtualPadScript;
    // --data-folder: where the games are kept, over the player's data folder ("": that one).
    std::string dataFolder;
    // --version: print the version and stop.
    bool showVersion = false;
    bool ok = true;
    std::string error;
};

// Reads --autostart, --p1 and --p2 (human or computer), --planets N (1..100), --ia-speed MS,
// --frames N, --seed S, --games N, --report, --virtual-pad PATH, --version and --help; anything
// else is an error.
CommandLine parseCommandLine(int argc, const char* const* argv);
// What --help prints.
const char* usageText();

} // namespace vx
