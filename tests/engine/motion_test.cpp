// Glides, camera orbits and picking rays on scene nodes.
#include <cmath>

#include <gtest/gtest.h>

#include "core/utils.h"
#include "engine/scene/camera.h"
#include "scene/cameratarget.h"
#include "scene/motion.h"

namespace vx {
namespace {

// One case of the decay: the frame step in seconds and the rate per second. When rate times step
// reaches 1, the step closes the whole gap at once: Decay{0.5, 2} gives 1 and Decay{2.0, 3} gives
// 6, which std::min clamps to 1, so the factor is 0.
struct Decay {
    double dt, rate;
};

class ApproachDecay : public ::testing::TestWithParam<Decay> {};

TEST_P(ApproachDecay, ValueAndPointShrinkGeometricallyThenLandExactly) {
    const auto [dt, rate] = GetParam();
    // The share of the gap left after one step. For dt 0.1 and rate 2 it is 1 - 0.2 = 0.8, so the
    // value goes 1, 0.8, 0.64 and so on.
    const double factor = 1 - std::min(rate * dt, 1.0);
    double value = 1, expected = 1;
    Node node;
    node.position = {1, 0, 0};
    int steps = 0;
    // The loop ends only when the value is exactly zero. The step cap turns a value that never
    // lands into a failed test instead of a hang.
    while (value != 0 && steps < 10000) {
        double next = approachValue(value, 0, dt, rate, 0.0001);
        approachPoint(node, {0, 0, 0}, dt, rate, 0.0001);
        // Once the value is under the 0.0001 threshold, approachValue must snap it to zero rather
        // than shrink it again. The node's float position is held to a looser tolerance than the
        // double value.
        if (std::fabs(value) < 0.0001) {
            EXPECT_EQ(next, 0.0);
        } else {
            expected *= factor;
            EXPECT_NEAR(next, expected, 1e-12);
            EXPECT_NEAR(node.position.x, expected, 1e-6);
        }
        value = next;
        ++steps;
    }
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(node.position.x, 0.0f);
    EXPECT_LT(steps, 10000);
}

INSTANTIATE_TEST_SUITE_P(Rates, ApproachDecay,
                         ::testing::Values(Decay{0.1, 2}, Decay{1.0 / 60, 3}, Decay{0.01, 0.3},
                                           Decay{0.5, 2}, Decay{2.0, 3}));

// The target is in world space. The node's own position is zero, but its parent puts it at x 5.
// With dt 0.25 and rate 2 half the gap closes, so y goes from 0 to 5 while x stays at 5.
TEST(ApproachPoint, WorksInWorldSpaceUnderAMovedParent) {
    Node root;
    auto& parent = root.add<Node>();
    parent.position = {5, 0, 0};
    auto& n = parent.add<Node>();
    approachPoint(n, {5, 10, 0}, 0.25, 2, 1e-5);
    EXPECT_NEAR(n.absolutePosition().y, 5, 1e-5);
    EXPECT_NEAR(n.absolutePosition().x, 5, 1e-5);
}

TEST(ApproachPlanePoint, GlidesInThePlaneOfTheWindow) {
    Node n;
    n.position = {100, 50, 3};
    approachPlanePoint(n, 200, 150, 0.1, 4, 0.0001);
    EXPECT_NEAR(n.position.x, 140, 1e-4);
    EXPECT_NEAR(n.position.y, 90, 1e-4);
    EXPECT_NEAR(n.position.z, 1.8, 1e-5);
}

// One tenth of a second at thirty percent a second closes 0.03 of the 10-unit gap, which is 0.3.
TEST(CameraTarget, ClosesThirtyPercentPerSecondOfTheGap) {
    CameraTarget t;
    t.goal = {10, 0, 0};
    t.progress(0.1, 0);
    EXPECT_NEAR(t.position.x, 0.3, 1e-5);
    EXPECT_FALSE(t.visible);
}

// A camera at c looking at a target node at t, in a 800 x 600 view at 96 dpi.
struct Rig {
    Node root;
    Node* target;
    Camera* camera;
    // The target and the camera are children owned by root, and the camera's target pointer refers
    // to the target node.
    Rig(glm::vec3 c, glm::vec3 t) {
        target = &root.add<Node>("target");
        target->position = t;
        camera = &root.add<Camera>();
        camera->position = c;
        camera->target = target;
    }
};

TEST(OrbitCamera, ZeroAnglesLeaveTheCameraWhereItIs) {
    Rig rig({3, 4, 12}, {1, -2, 0});
    orbitCamera(*rig.camera, 0, 0);
    EXPECT_NEAR(rig.camera->position.x, 3, 1e-5);
    EXPECT_NEAR(rig.camera->position.y, 4, 1e-5);
    EXPECT_NEAR(rig.camera->position.z, 12, 1e-5);
}

// Positive pitch moves the camera below the target and positive turn moves it toward +x. Either
// way it stays 10 from the target.
TEST(OrbitCamera, PitchGoesDownTurnGoesRightDistanceKept) {
    Rig rig({0, 0, 10}, {0, 0, 0});
    orbitCamera(*rig.camera, 10, 0);
    EXPECT_LT(rig.camera->position.y, -1.0f);
    EXPECT_NEAR(glm::length(rig.camera->position), 10, 1e-4);
    Rig turned({0, 0, 10}, {0, 0, 0});
    orbitCamera(*turned.camera, 0, 10);
    EXPECT_GT(turned.camera->position.x, 1.0f);
    EXPECT_NEAR(turned.camera->position.y, 0, 1e-5);
    EXPECT_NEAR(glm::length(turned.camera->position), 10, 1e-4);
}

TEST(ScreenToRay, ThroughTheWindowCentrePointsAtTheTarget) {
    Rig rig({4, 5, 6}, {-1, 2, -3});
    Ray ray = screenToRay(*rig.camera, 400, 300);
    glm::vec3 expected = glm::normalize(glm::vec3(-1, 2, -3) - glm::vec3(4, 5, 6));
    EXPECT_NEAR(ray.start.x, 4, 1e-5);
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5);
    EXPECT_NEAR(glm::dot(ray.direction, expected), 1, 1e-5);
}

// The camera looks down -z. A pixel 100 to the right of the centre (400, 300) gives a slope of 100
// / focal. A pixel 100 below the centre gives the same slope but negative in y, because screen y
// grows downward.
TEST(ScreenToRay, PixelsCountFromTheTopLeftAtTheLensScale) {
    Rig rig({0, 0, 10}, {0, 0, 0});
    const double focal = rig.camera->focalPixels();
    Ray right = screenToRay(*rig.camera, 500, 300);
    EXPECT_NEAR(right.direction.x / -right.direction.z, 100 / focal, 1e-4);
    Ray below = screenToRay(*rig.camera, 400, 400);
    EXPECT_NEAR(below.direction.y / -below.direction.z, -100 / focal, 1e-4);
}

} // namespace
} // namespace vx
