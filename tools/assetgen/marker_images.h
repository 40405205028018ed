#pragma once

#include <string>

namespace vx::assetgen {

// textures/planetesel.png: the hover halo's skin, 128 × 128, glowing lines on black that
// wrap round the halo sphere.
bool writeHoverHalo(const std::string& dir);
// textures/score.png: the spinning turn marker, a glowing reticle on black, 128 × 128.
bool writeTurnMarker(const std::string& dir);

} // namespace vx::assetgen
