#pragma once
// Where the running program lies: the game keeps its assets and settings beside it.
#include <string>

namespace vx {

// The directory of the running executable, without a trailing "/"; the current directory
// when the system cannot tell.
std::string executableDirectory();

} // namespace vx
