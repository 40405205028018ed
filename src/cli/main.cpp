// vortalix3d-cli: headless games, board generation and the computer's choice, without a window.
#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/connectplay.h"
#include "cli/recordcommands.h"
#include "cli/standardinput.h"
#include "core/version.h"

int main(int argc, char** argv) {
    using namespace vx::cli;
    std::vector<std::string> args(argv + 1, argv + argc);
    // Online play has its own options, read by its own parser.
    if (wantsConnectedPlay(args))
        return runConnectedPlay(args, std::cout, std::cerr);
    ParseResult parsed = parseArguments(args);
    if (!parsed.error.empty()) {
        std::cerr << "vortalix3d-cli: " << parsed.error << '\n';
        if (parsed.showUsage)
            std::cerr << usageText();
        return exitBadInput;
    }
    int status = 1;
    try {
        switch (parsed.arguments.command) {
        case Command::help:
            std::cout << usageText() << "\nonline:\n" << connectedPlayUsage();
            status = 0;
            break;
        case Command::version:
            std::cout << "vortalix3d-cli " << vx::gameVersion << '\n';
            status = 0;
            break;
        case Command::play:
            status = runPlay(parsed.arguments, std::cout);
            break;
        case Command::generate:
            status = runGenerate(parsed.arguments, std::cout);
            break;
        case Command::analyse:
            status = runAnalyse(parsed.arguments, std::cout, std::cerr);
            break;
        case Command::replay:
            status = runReplay(parsed.arguments, std::cout, std::cerr);
            break;
        case Command::choose: {
            StandardInput input;
            status = runChoose(parsed.arguments, input, std::cout, std::cerr);
            break;
        }
        }
    } catch (const std::exception& e) {
        // A broken invariant in the rules: reported, never carried on.
        std::cerr << "vortalix3d-cli: " << e.what() << '\n';
        return 1;
    }
    // Output that never arrived (a full disk, a closed file) is a failure, not a success.
    errno = 0;
    std::cout.flush();
    if (!std::cout) {
        int error = errno;
        std::cerr << "vortalix3d-cli: cannot write the output"
                  << (error != 0 ? std::string(": ") + std::strerror(error) : std::string())
                  << '\n';
        return 1;
    }
    return status;
}
