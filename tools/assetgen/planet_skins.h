#pragma once

#include <functional>
#include <string>

#include "colour.h"
#include "scene/planetkinds.h"

namespace vx::assetgen {

// A kind's surface colour at a point (x, y, z) of the unit sphere, y toward the north pole:
// what its skin shows there. The skins and the game's icon are both painted from it.
using PlanetSurface = std::function<Colour(float x, float y, float z)>;
PlanetSurface planetSurface(int kind);

// Writes textures/<kind>.png: an equirectangular 512 × 256 skin that wraps in longitude.
bool writePlanetSkin(const std::string& dir, int kind);

} // namespace vx::assetgen
