#pragma once
// The display's own events under SDL: what they tell of the pointer that SDL's do not.

struct SDL_SysWMmsg;

namespace vx {

// The pointer's position on the screen carried by a display event (an X pointer move, press
// or release); false for any other event or display.
bool displayPointerPosition(const SDL_SysWMmsg* message, int& x, int& y);

} // namespace vx
