#pragma once

#include <string>

namespace vx::assetgen {

// textures/gui.png (the menu's nine-part pieces on one 256 × 256 texture) and
// layout/default.layout (where each piece lies in it and how wide its fixed borders are).
bool writeGuiSkin(const std::string& dir);

} // namespace vx::assetgen
