#pragma once
// Input as the game sees it, translated from the window system.
#include <cstdint>

namespace vx {

enum class EventType {
    None,
    Quit,
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    KeyDown,
    KeyUp,
    Character,
    PadConnected,
    PadButtonDown,
    PadButtonUp,
    PadAxis,
    // The window was moved or resized from outside (a window manager, the player at its
    // frame); x, y, width and height say where it now is.
    WindowChanged
};
enum class PointerButton { None, Left, Middle, Right };
// The buttons and sticks of a game controller, by their place on the pad.
enum class PadButton { None, A, B, X, Y, Back, Start, Up, Down, Left, Right };
enum class PadAxis { None, LeftX, LeftY, RightX, RightY };

// Key codes: printable keys are their lower-case character; the rest are below.
namespace keys {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Delete = 127;
inline constexpr int Left = 0x1001;
inline constexpr int Right = 0x1002;
inline constexpr int Up = 0x1003;
inline constexpr int Down = 0x1004;
inline constexpr int Home = 0x1005;
inline constexpr int End = 0x1006;
inline constexpr int PageUp = 0x1007;
inline constexpr int PageDown = 0x1008;
// Tab with Shift held.
inline constexpr int BackTab = 0x1009;
inline constexpr int F1 = 0x1011;
inline constexpr int F11 = 0x101B;
inline constexpr int Other = 0x1fff;
} // namespace keys

// What one notch of the wheel turns it by.
inline constexpr float kWheelNotch = 120;

struct Event {
    EventType type = EventType::None;
    PointerButton button = PointerButton::None;
    // Pointer position in window pixels from the top-left.
    int x = 0, y = 0;
    // Wheel: 120 per notch, positive when turned away from the user.
    int wheelDelta = 0;
    int key = 0;
    // Typed character (Unicode code point).
    std::uint32_t character = 0;
    PadButton padButton = PadButton::None;
    PadAxis padAxis = PadAxis::None;
    // A stick's position on its axis in [-1, 1]; right and down are positive.
    float axisValue = 0;
    bool shift = false, ctrl = false, alt = false;
    // WindowChanged: the window's new size.
    int width = 0, height = 0;
};

} // namespace vx
