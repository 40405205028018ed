#pragma once

#include <string>

namespace vx::assetgen {

// meshes/asteroids/asteroid1.3ds ... asteroid8.3ds: eight rocky shapes as binary 3DS files.
// The game scales the k-th mesh it loads (in name order) by 30, 0.4, 6, 35, 0.8, 3, 3 and
// the eighth by 1, so each is made 60 / scale across in radius: after the game's scale
// every asteroid is the size of the coarse far sphere of radius 60.
inline constexpr float kAsteroidGameScales[8] = {30, 0.4f, 6, 35, 0.8f, 3, 3, 1};

bool writeAsteroid(const std::string& dir, int index);

} // namespace vx::assetgen
