#pragma once

#include <string>

namespace vx::assetgen {

// textures/metal.png: brushed, riveted plates for captured planets, 256 × 256, tileable.
bool writeMetal(const std::string& dir);

} // namespace vx::assetgen
