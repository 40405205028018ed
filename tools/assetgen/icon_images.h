#pragma once

#include <string>

namespace vx::assetgen {

// The bitmap sizes of the desktop icon, in pixels.
inline constexpr int kIconSizes[3] = {48, 128, 256};

// Writes icons/vortalix3d-<size>.png: two of the game's planets, painted from their own skins,
// joined by a link with its asteroids, on a tile of the night sky.
bool writeIconPng(const std::string& dir, int size);

// Writes icons/vortalix3d.svg: the same picture drawn with gradients, in each planet's own
// colours, for any size.
bool writeIconSvg(const std::string& dir);

} // namespace vx::assetgen
