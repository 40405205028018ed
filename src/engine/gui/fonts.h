#pragma once
// The two faces of the controls: the menu's bold 16-pixel font and the 43-pixel score font.
#include <glm/glm.hpp>

#include "engine/scene/font.h"

namespace vx {

// A 14-pixel em gives the 16-pixel character cells of the menu. The condensed face keeps the
// captions inside the narrow places the layout gives them ("Effects" before the music box,
// "Anti-crenelage :" before the anti-aliasing boxes); where it is missing, fontconfig falls
// back to the regular width.
inline Font menuFont() { return Font{"DejaVu Sans Condensed", true, 14}; }
inline Font scoreFont() { return Font{"DejaVu Sans", true, 43}; }

// Text colours of the menu, red, green, blue over 255.
inline constexpr glm::vec4 rgb255(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

} // namespace vx
