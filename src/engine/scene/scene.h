#pragma once
// A whole scene: the node tree, its materials, the camera it is seen through, fog and
// background. It holds no drawing resource; a renderer reads it.
#include <glm/glm.hpp>

#include "engine/scene/camera.h"
#include "engine/scene/materiallibrary.h"
#include "engine/scene/node.h"

namespace vx {

// Linear fog: full colour before start, blended to the fog colour at end.
struct Fog {
    bool enabled = false;
    float start = 10.0f;
    float end = 300.0f;
    glm::vec4 colour{0, 0, 0, 1};
};

struct Scene {
    Node root{"scene"};
    MaterialLibrary materials;
    Camera* camera = nullptr;
    Fog fog;
    glm::vec4 background{0, 0, 0, 1};

    // One frame step of every object.
    void progress(double dt, double time) { root.progress(dt, time); }
};

} // namespace vx
