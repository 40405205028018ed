#pragma once
// A perspective camera aimed at a target node. Its lens is a focal length in millimetres on a
// display of known dots per inch, so one world angle always covers the same number of pixels:
// a bigger window shows more of the world rather than a bigger picture.
#include <glm/glm.hpp>

#include "engine/scene/node.h"

namespace vx {

class Camera : public Node {
  public:
    explicit Camera(std::string name = "camera") : Node(std::move(name)) {}

    // The node the camera keeps looking at; none means it looks along direction.
    Node* target = nullptr;
    double focalLength = 109.19;
    double dpi = 96.0;
    // The size of the view in pixels, kept up to date by the application.
    int viewportWidth = 800;
    int viewportHeight = 600;
    // The camera's own axes; aiming is done through the target.
    glm::vec3 direction{0, 0, -1};
    glm::vec3 up{0, 1, 0};

    // The focal length measured in pixels.
    double focalPixels() const { return 2.0 * focalLength * dpi / 25.4; }
    double nearPlane() const;
    double farPlane() const { return nearPlane() + 1000.0; }

    glm::vec3 absoluteUp() const;
    glm::vec3 absoluteDirection() const;
    glm::vec3 lookPoint() const;
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;
    double distanceToTarget() const;

    // World point to window pixels (x right, y down from the top-left) and depth in [0, 1].
    glm::vec3 project(const glm::vec3& world) const;
    // Whether a world point lies in front of the camera (projections of points behind it land
    // mirrored in the window).
    bool inFront(const glm::vec3& world) const;
    // Window pixels (top-left origin) and depth in [0, 1] back to a world point.
    glm::vec3 unproject(double x, double y, double depth) const;

    void accept(NodeVisitor& v) override;
};

} // namespace vx
