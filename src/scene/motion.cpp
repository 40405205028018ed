/*
 * Moves nodes smoothly toward goals, orbits a camera about its target, and casts pointer rays from
 * pixels, all in absolute positions. approachPlanePoint reuses approachPoint on the z = 0 plane,
 * and orbitCamera asks rightAxis before and after its first step.
 */
#include "scene/motion.h"

#include <algorithm>
#include <cmath>

namespace vx {

void approachPoint(Node& node, const glm::vec3& goal, double dt, double rate, double epsilon) {
    glm::vec3 p = node.absolutePosition();
    if (glm::length(goal - p) < epsilon) {
        node.setAbsolutePosition(goal);
        return;
    }
    // f * rate equals min(1, rate * dt). With rate 0.3 and dt 0.02 it closes 0.6 % of the gap, and
    // any dt of 1/rate or more lands exactly on goal.
    double f = std::min(1.0 / rate, dt);
    node.setAbsolutePosition(p + static_cast<float>(f * rate) * (goal - p));
}

void approachPlanePoint(Node& node, double x, double y, double dt, double rate, double epsilon) {
    approachPoint(node, glm::vec3(static_cast<float>(x), static_cast<float>(y), 0.0f), dt, rate,
                  epsilon);
}

namespace {

// The camera's right axis toward its target (its own right axis without one).
glm::vec3 rightAxis(const Camera& camera) {
    glm::vec3 c = camera.absolutePosition();
    glm::vec3 toTarget = camera.lookPoint() - c;
    glm::vec3 r = glm::cross(toTarget, camera.absoluteUp());
    float len = glm::length(r);
    return len > 0 ? r / len : glm::vec3(1, 0, 0);
}

} // namespace

void orbitCamera(Camera& camera, double pitch, double turn) {
    const double toRadians = M_PI / 180.0;
    glm::vec3 c = camera.absolutePosition();
    glm::vec3 t = camera.lookPoint();
    // With no target, the steps are scaled as if the target stood one unit away, and no distance
    // is restored.
    double d = camera.target ? glm::length(t - c) : 1.0;
    glm::vec3 forward = glm::length(t - c) > 0 ? glm::normalize(t - c) : camera.absoluteDirection();
    glm::vec3 right = rightAxis(camera);
    glm::vec3 up = glm::cross(right, forward);
    c += static_cast<float>(-std::sin(pitch * toRadians) * d) * up;
    camera.setAbsolutePosition(c);
    // Recomputed because the pitch step has already moved the camera, so the turn follows the new
    // right axis.
    right = rightAxis(camera);
    c += static_cast<float>(std::sin(turn * toRadians) * d) * right;
    if (camera.target) {
        glm::vec3 offset = c - t;
        float len = glm::length(offset);
        if (len > 0)
            c = t + offset * static_cast<float>(d / len);
    }
    camera.setAbsolutePosition(c);
}

Ray screenToRay(const Camera& camera, double x, double y) {
    Ray ray;
    ray.start = camera.absolutePosition();
    // Worked out in the camera's own frame, where a pixel's direction is plain, and turned into
    // the world's: unprojecting through the depth range loses the direction to the rounding of
    // float coordinates.
    const double focal = camera.focalPixels();
    const glm::vec3 local(static_cast<float>((x - 0.5 * camera.viewportWidth) / focal),
                          static_cast<float>(-(y - 0.5 * camera.viewportHeight) / focal), -1.0f);
    // Transposing the view's rotation inverts it. The centre pixel gives local (0, 0, -1), which
    // becomes straight ahead in world terms.
    const glm::mat3 toWorld = glm::transpose(glm::mat3(camera.viewMatrix()));
    const glm::vec3 dir = toWorld * local;
    const float len = glm::length(dir);
    ray.direction = len > 0 ? dir / len : camera.absoluteDirection();
    return ray;
}

} // namespace vx
