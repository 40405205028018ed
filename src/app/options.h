#pragma once
// The command line of the game.
#include <string>

#include "app/mainform.h"

namespace vx {

struct CommandLine {
    FormOptions form;
    // Stop after this many drawn frames (0: run until closed).
    long frameLimit = 0;
    // --help: print the usage and stop.
    bool help = false;
    bool ok = true;
    std::string error;
};

// Reads --autostart, --p1 and --p2 (human or computer), --planets N (1..100), --ia-speed MS,
// --frames N, --seed S, --games N, --report and --help; anything else is an error.
CommandLine parseCommandLine(int argc, const char* const* argv);
// What --help prints.
const char* usageText();
// The folder of the running executable ("." when unknown).
std::string executableDirectory();

} // namespace vx
