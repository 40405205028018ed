#pragma once
// The window's frame in pixels, for everything laid out against it: the strip along the top
// (the banner, by which the window is dragged), the borders around, and the menu strip the menu
// shrinks to along the bottom in the game view.

namespace vx {

inline constexpr int kTopStripHeight = 58;
inline constexpr int kBorderWidth = 8;
inline constexpr int kMenuStripHeight = 36;

} // namespace vx
