// The camera's lens: a fixed pixel scale from the focal length and the display's dpi.
#include <gtest/gtest.h>

#include "engine/scene/camera.h"

namespace vx {
namespace {

TEST(Camera, FocalLengthInPixelsAndClipPlanes) {
    Camera cam;
    EXPECT_NEAR(cam.focalPixels(), 825.4, 0.05);
    cam.viewportWidth = 800;
    cam.viewportHeight = 600;
    EXPECT_NEAR(cam.nearPlane(), 825.37 / 800 * 0.001, 1e-6);
    EXPECT_NEAR(cam.farPlane() - cam.nearPlane(), 1000, 1e-9);
    cam.dpi = 192;
    cam.viewportWidth = 1024;
    cam.viewportHeight = 1280;
    EXPECT_NEAR(cam.nearPlane(), 2 * 825.37 / 1280 * 0.001, 1e-6);
}

TEST(Camera, ProjectsAtTheLensScaleAndBack) {
    Node root;
    auto& target = root.add<Node>();
    auto& cam = root.add<Camera>();
    cam.position = {0, 0, 10};
    cam.target = &target;
    cam.viewportWidth = 1024;
    cam.viewportHeight = 768;
    glm::vec3 centre = cam.project({0, 0, 0});
    EXPECT_NEAR(centre.x, 512, 1e-3);
    EXPECT_NEAR(centre.y, 384, 1e-3);
    // One unit right and up at distance 10 is a tenth of the focal length in pixels.
    glm::vec3 p = cam.project({1, 1, 0});
    EXPECT_NEAR(p.x, 512 + cam.focalPixels() / 10, 1e-2);
    EXPECT_NEAR(p.y, 384 - cam.focalPixels() / 10, 1e-2);
    glm::vec3 back = cam.unproject(p.x, p.y, p.z);
    EXPECT_NEAR(back.x, 1, 1e-3);
    EXPECT_NEAR(back.y, 1, 1e-3);
    // Depth keeps little precision this far beyond a near plane under a millimetre.
    EXPECT_NEAR(back.z, 0, 1e-2);
}

} // namespace
} // namespace vx
