// vortalix3d-cli: headless games, board generation and the computer's choice, without a window.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/commands.h"

int main(int argc, char** argv) {
    using namespace vx::cli;
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parseArguments(args);
    if (!parsed.error.empty()) {
        std::cerr << "vortalix3d-cli: " << parsed.error << '\n';
        if (parsed.showUsage)
            std::cerr << usageText();
        return exitBadInput;
    }
    try {
        switch (parsed.arguments.command) {
        case Command::help:
            std::cout << usageText();
            return 0;
        case Command::play:
            return runPlay(parsed.arguments, std::cout);
        case Command::generate:
            return runGenerate(parsed.arguments, std::cout);
        case Command::choose:
            return runChoose(parsed.arguments, std::cin, std::cout, std::cerr);
        }
    } catch (const std::exception& e) {
        // A broken invariant in the rules: reported, never carried on.
        std::cerr << "vortalix3d-cli: " << e.what() << '\n';
        return 1;
    }
    return 1;
}
