// The sphere's triangles face outward, or inward for a sky; its zones for flat poles.
#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/render/spheremesh.h"

namespace vx {
namespace {

// These copy a vertex's position or normal arrays into glm vectors, so cross and dot products can
// use them.
glm::vec3 at(const MeshVertex& v) {
    return {v.position[0], v.position[1], v.position[2]};
}
glm::vec3 normalOf(const MeshVertex& v) {
    return {v.normal[0], v.normal[1], v.normal[2]};
}

// ::testing::Bool runs the test once with outward faces (false) and once with inward faces (true).
class SphereFaces : public ::testing::TestWithParam<bool> {};

TEST_P(SphereFaces, WindingAndNormalsAgreeWithTheSide) {
    const bool inward = GetParam();
    SphereMeshData m = buildSphereMesh(12, 8, inward);
    ASSERT_EQ(m.indices.size() % 3, 0u);
    // 12 slices by 8 stacks make 96 cells of two triangles and three indices each, 576 in all,
    // counting the collapsed triangles at the poles.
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
        // The edge cross product follows the winding; dotted with the centre of a triangle on an
        // origin-centred sphere, it is positive for outward faces and negative for inward ones.
        float side = glm::dot(face, centre);
        EXPECT_EQ(side < 0, inward);
        EXPECT_EQ(glm::dot(normalOf(a), at(a)) < 0, inward);
        EXPECT_NEAR(glm::length(at(a)), 1, 1e-5);
        ++checked;
    }
    // 12 × 6 × 2 = 144, so skipping degenerate triangles must still leave more than that many
    // checked.
    EXPECT_GT(checked, 12 * 6 * 2);
}

INSTANTIATE_TEST_SUITE_P(Sides, SphereFaces, ::testing::Bool());

// The zones draw every triangle exactly once, the caps lie near the poles, the band around the
// middle, and the ring fades over its own rows only.
class SphereZoneSplit : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(SphereZoneSplit, ZonesCoverEveryTriangleOnceFromThePolesIn) {
    auto [slices, stacks] = GetParam();
    SphereMeshData m = buildSphereMesh(slices, stacks, true);
    SphereZones z = sphereZones(slices, stacks);
    std::vector<int> drawn(m.indices.size(), 0);
    auto mark = [&](IndexRange r) {
        // A failed ASSERT here only returns from the lambda, so that range goes uncounted and the
        // all_of check below fails as well.
        ASSERT_LE(r.first + r.count, m.indices.size());
        EXPECT_EQ(r.count % 3, 0u);
        for (std::uint32_t i = r.first; i < r.first + r.count; ++i) ++drawn[i];
    };
    for (IndexRange r : {z.caps[0], z.caps[1], z.rings[0], z.rings[1], z.band}) mark(r);
    // Each index must be counted exactly once: no gaps and no overlaps between the five ranges.
    EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [](int n) { return n == 1; }));

    // Lowest |y| of a range's vertices.
    auto lowestY = [&](IndexRange r) {
        // Starting at 1, the largest |y| on a unit sphere, means any vertex lowers it.
        float low = 1;
        for (std::uint32_t i = r.first; i < r.first + r.count; ++i)
            low = std::min(low, std::abs(m.vertices[m.indices[i]].position[1]));
        return low;
    };
    for (IndexRange cap : z.caps) {
        if (cap.count) {
            EXPECT_GE(lowestY(cap), std::sin(55.9 * M_PI / 180)) << "cap too low";
        }
    }
    for (IndexRange ring : z.rings) {
        if (ring.count) {
            // Each ring's lowest vertex lies at fadeFrom, and the cap's lowest at fadeTo, so a
            // ring spans fadeFrom..fadeTo and nothing more.
            EXPECT_NEAR(lowestY(ring), z.fadeFrom, 1e-5);
        }
    }
    if (z.caps[0].count && z.rings[0].count) {
        EXPECT_NEAR(lowestY(z.caps[0]), z.fadeTo, 1e-5);
    }
    EXPECT_LE(z.fadeFrom, z.fadeTo);
    EXPECT_GT(z.band.count, 0u) << "nothing keeps its texture coordinates";
}

// The shapes include an odd stack count (15) and the smallest mesh (3 by 2), where some zones may
// be empty and are skipped.
INSTANTIATE_TEST_SUITE_P(Shapes, SphereZoneSplit,
                         ::testing::Values(std::tuple{24, 16}, std::tuple{24, 15},
                                           std::tuple{8, 4}, std::tuple{3, 2},
                                           std::tuple{64, 48}));

} // namespace
} // namespace vx
