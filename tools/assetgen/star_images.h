#pragma once

#include <string>

namespace vx::assetgen {

// textures/stars.png: the sky tile, 512 × 512, wrapping on both axes.
bool writeSkyTile(const std::string& dir);
// textures/star1.png: one star sprite, bright core and soft glow on black.
bool writeStarSprite(const std::string& dir);

} // namespace vx::assetgen
