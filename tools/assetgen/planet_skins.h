#pragma once

#include <string>

namespace vx::assetgen {

// The nine planet kinds, in the order the game's table lists them.
inline constexpr const char* kPlanetKinds[9] = {"mercury", "venus",  "earth",   "mars", "jupiter",
                                                "saturn",  "uranus", "neptune", "sun"};

// Writes textures/<kind>.png: an equirectangular 512 × 256 skin that wraps in longitude.
bool writePlanetSkin(const std::string& dir, int kind);

} // namespace vx::assetgen
