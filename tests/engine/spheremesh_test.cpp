// The sphere's triangles face outward, or inward for a sky.
#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/render/spheremesh.h"

namespace vx {
namespace {

glm::vec3 at(const MeshVertex& v) {
    return {v.position[0], v.position[1], v.position[2]};
}
glm::vec3 normalOf(const MeshVertex& v) {
    return {v.normal[0], v.normal[1], v.normal[2]};
}

class SphereFaces : public ::testing::TestWithParam<bool> {};

TEST_P(SphereFaces, WindingAndNormalsAgreeWithTheSide) {
    const bool inward = GetParam();
    SphereMeshData m = buildSphereMesh(12, 8, inward);
    ASSERT_EQ(m.indices.size() % 3, 0u);
    EXPECT_EQ(m.indices.size(), 12u * 8u * 6u);
    int checked = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const MeshVertex& a = m.vertices[m.indices[i]];
        const MeshVertex& b = m.vertices[m.indices[i + 1]];
        const MeshVertex& c = m.vertices[m.indices[i + 2]];
        glm::vec3 face = glm::cross(at(b) - at(a), at(c) - at(a));
        if (glm::length(face) < 1e-6f)
            continue; // the poles' degenerate triangles
        glm::vec3 centre = (at(a) + at(b) + at(c)) / 3.0f;
        float side = glm::dot(face, centre);
        EXPECT_EQ(side < 0, inward);
        EXPECT_EQ(glm::dot(normalOf(a), at(a)) < 0, inward);
        EXPECT_NEAR(glm::length(at(a)), 1, 1e-5);
        ++checked;
    }
    EXPECT_GT(checked, 12 * 6 * 2);
}

INSTANTIATE_TEST_SUITE_P(Sides, SphereFaces, ::testing::Bool());

} // namespace
} // namespace vx
