#pragma once
// The invisible point the camera looks at; it glides toward its goal.
#include <glm/glm.hpp>

#include "engine/scene/node.h"

namespace vx {

class CameraTarget : public Node {
  public:
    explicit CameraTarget(std::string name = "cameraTarget") : Node(std::move(name)) {
        visible = false;
    }
    glm::vec3 goal{0.0f};
    // Closes 30 % of the way per second and snaps within 0.00001.
    void doProgress(double dt, double time) override;
};

} // namespace vx
