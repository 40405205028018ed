#pragma once

#include <string>

namespace vx::assetgen {

// textures/bordure.png: the window frame's strip, 16 × 256, repeating along its length.
bool writeBorder(const std::string& dir);
// textures/banner.png: the banner plate across the top of the window, 800 × 50.
bool writeBanner(const std::string& dir);

} // namespace vx::assetgen
