#pragma once
// The program: open the window, build the main window object, run the frame clock until the
// window closes.

namespace vx {

// Returns the process exit status.
int runGame(int argc, const char* const* argv);

} // namespace vx
