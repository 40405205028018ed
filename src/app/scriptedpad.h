#pragma once
// A virtual game controller moved by commands read from a file or pipe, for tests that play
// with a pad without one plugged in. The commands reach the game through the window's own pad
// events, as a real pad's would.
#include <optional>
#include <string>

#include "engine/platform/event.h"

namespace vx {

class Window;

// One command: a button pressed or released, or an axis moved.
struct PadCommand {
    bool isAxis = false;
    PadButton button = PadButton::None;
    bool down = false;
    PadAxis axis = PadAxis::None;
    float value = 0;
};

// "press NAME", "release NAME" (a b x y back start up down left right) or "axis NAME VALUE"
// (leftx lefty rightx righty, VALUE in [-1, 1]); none for anything else.
std::optional<PadCommand> parsePadCommand(const std::string& line);

class ScriptedPad {
  public:
    ScriptedPad() = default;
    ~ScriptedPad();
    ScriptedPad(const ScriptedPad&) = delete;
    ScriptedPad& operator=(const ScriptedPad&) = delete;
    // Attaches the virtual pad and opens the script; false with a reason on failure.
    bool open(Window& window, const std::string& path, std::string& error);
    // Carries out the next whole command line that has arrived, if any; called once a frame.
    void pump();

  private:
    Window* window_ = nullptr;
    int fd_ = -1;
    std::string pending_;
};

} // namespace vx
