#pragma once

#include <string>

namespace vx::assetgen {

// textures/gen<player>content.png (pleased) and gen<player>pascontent.png (displeased):
// a cartoon general in the player's colours, 120 × 80. player is 1 or 2.
bool writeGeneralFace(const std::string& dir, int player, bool pleased);

} // namespace vx::assetgen
