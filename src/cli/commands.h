#pragma once
// The commands of vortalix3d-cli. Each returns the process exit status.
#include <iosfwd>

#include "cli/arguments.h"
#include "cli/standardinput.h"

namespace vx::cli {

inline constexpr int exitBadInput = 2;

int runPlay(const Arguments& args, std::ostream& out);
int runGenerate(const Arguments& args, std::ostream& out);
// Reads the board from in; bad text gives one line on err and exitBadInput.
int runChoose(const Arguments& args, std::istream& in, std::ostream& out, std::ostream& err);
// The same from the tool's standard input: a read that fails is that one line.
int runChoose(const Arguments& args, StandardInput& input, std::ostream& out, std::ostream& err);

} // namespace vx::cli
