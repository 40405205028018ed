/*
 * Derives the camera's matrices and screen mappings from its lens, viewport and world placement.
 * viewMatrix aims from the absolute position at lookPoint, while projectionMatrix scales the
 * frustum by focalPixels instead of a field of view, with the near plane tied to it. project,
 * inFront and unproject rebuild both matrices on every call, so they follow the current viewport
 * and node placement.
 */
#include "engine/scene/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/nodevisitor.h"

namespace vx {

// With the defaults, focalPixels is 2 × 109.19 × 96 / 25.4 ≈ 825.4, and an 800 × 600 view gives
// 825.4 / 800 × 0.001 ≈ 0.00103; max with 1 keeps a zero viewport from dividing by zero.
double Camera::nearPlane() const {
    int larger = std::max(1, std::max(viewportWidth, viewportHeight));
    return focalPixels() / larger * 0.001;
}

glm::vec3 Camera::absoluteUp() const {
    glm::mat4 m = absoluteMatrix();
    return glm::normalize(glm::vec3(m * glm::vec4(up, 0.0f)));
}

glm::vec3 Camera::absoluteDirection() const {
    glm::mat4 m = absoluteMatrix();
    return glm::normalize(glm::vec3(m * glm::vec4(direction, 0.0f)));
}

glm::vec3 Camera::lookPoint() const {
    if (target)
        return target->absolutePosition();
    return absolutePosition() + absoluteDirection();
}

glm::mat4 Camera::viewMatrix() const {
    glm::vec3 eye = absolutePosition();
    glm::vec3 at = lookPoint();
    // A target at the eye would give lookAt a zero direction, so the camera falls back to its own
    // direction.
    if (glm::length(at - eye) < 1e-9f)
        at = eye + absoluteDirection();
    return glm::lookAt(eye, at, absoluteUp());
}

glm::mat4 Camera::projectionMatrix() const {
    double w = std::max(1, viewportWidth), h = std::max(1, viewportHeight);
    double n = nearPlane(), f = farPlane();
    glm::mat4 p(0.0f);
    // For an 800-pixel width and 825.4 focal pixels this is about 2.06, so the half-width is 400
    // pixels at a depth of 825.4.
    p[0][0] = static_cast<float>(2.0 * focalPixels() / w);
    p[1][1] = static_cast<float>(2.0 * focalPixels() / h);
    p[2][2] = static_cast<float>(-(f + n) / (f - n));
    // Copies −z_eye into w, so clip.w is the distance in front of the eye.
    p[2][3] = -1.0f;
    p[3][2] = static_cast<float>(-2.0 * f * n / (f - n));
    return p;
}

double Camera::distanceToTarget() const {
    if (!target)
        return 1.0;
    return glm::length(target->absolutePosition() - absolutePosition());
}

glm::vec3 Camera::project(const glm::vec3& world) const {
    glm::vec4 viewport(0, 0, viewportWidth, viewportHeight);
    glm::vec3 w = glm::project(world, viewMatrix(), projectionMatrix(), viewport);
    // glm::project counts y up from the bottom; flipping it gives the top-left origin.
    return {w.x, viewportHeight - w.y, w.z};
}

bool Camera::inFront(const glm::vec3& world) const {
    glm::vec4 clip = projectionMatrix() * viewMatrix() * glm::vec4(world, 1.0f);
    return clip.w > 0;
}

glm::vec3 Camera::unproject(double x, double y, double depth) const {
    glm::vec4 viewport(0, 0, viewportWidth, viewportHeight);
    glm::vec3 win(static_cast<float>(x), static_cast<float>(viewportHeight - y),
                  static_cast<float>(depth));
    return glm::unProject(win, viewMatrix(), projectionMatrix(), viewport);
}

void Camera::accept(NodeVisitor& v) {
    v.visit(*this);
}

} // namespace vx
