#pragma once
// What the board's views borrow from the main scene: the fire manager, the shell shape loaded
// at start-up, the asteroid masters and the camera. Any of them may be missing.
#include <memory>

#include "engine/scene/firemanager.h"
#include "engine/scene/meshgeometry.h"
#include "engine/scene/node.h"

namespace vx {

struct WorldContext {
    FireManager* fireManager = nullptr;
    // The shell of a captured planet; null when it could not be loaded.
    std::shared_ptr<MeshGeometry> shell;
    // The group of asteroid meshes (hidden masters).
    Node* asteroidMeshes = nullptr;
    // The coarse master shown for far asteroids.
    Node* farAsteroid = nullptr;
    Node* camera = nullptr;
    // Whether the colour-blind palette is on (the lit link in its own colour); null: never.
    const bool* colourBlind = nullptr;
};

} // namespace vx
