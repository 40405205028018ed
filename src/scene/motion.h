#pragma once
// Glides and camera moves that work on scene nodes.
#include <glm/glm.hpp>

#include "engine/scene/camera.h"
#include "engine/scene/node.h"

namespace vx {

// Moves the node's absolute position toward goal by the fraction min(rate*dt, 1) of the way;
// within epsilon it lands on the goal.
void approachPoint(Node& node, const glm::vec3& goal, double dt, double rate, double epsilon);
// The same toward the point (x, y, 0): overlay objects in window pixels.
void approachPlanePoint(Node& node, double x, double y, double dt, double rate, double epsilon);
// Turns the camera about its target: pitch along its up axis, then turn along its right axis,
// both in degrees, keeping its distance to the target.
void orbitCamera(Camera& camera, double pitch, double turn);

struct Ray {
    glm::vec3 start{0.0f};
    glm::vec3 direction{0, 0, -1};
};
// The ray from the camera through the pixel (x, y) of its view, y counted from the top.
Ray screenToRay(const Camera& camera, double x, double y);

} // namespace vx
