#pragma once
// Where a person would point to cut each live link, as the links stand on the screen: for each,
// the point of its visible line that lies farthest from every other live link and planet, and
// how far that is. Worked out by projecting the board, apart from the pointer's own pick, so
// that a script aiming there measures the pick rather than repeating it.
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/camera.h"
#include "scene/framing.h"
#include "scene/grapheview.h"

namespace vx {

struct AimPoint {
    int number = -1;
    glm::vec2 pixel{0.0f};
    // Pixels from the point to the nearest other live link's line, to the nearest planet's disc
    // (its own two included), or to the edge of the free area.
    float clearance = 0;
};

// One point per live link whose visible line has a point inside the free area.
std::vector<AimPoint> aimPoints(const GrapheView& board, const Camera& camera, const FreeArea& area);

// The point of the free area farthest from every live link and planet: where a drag that turns
// the view may start without pressing on a link (number -1).
AimPoint skyPoint(const GrapheView& board, const Camera& camera, const FreeArea& area);

} // namespace vx
