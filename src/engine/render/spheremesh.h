#pragma once
// Triangles of a UV sphere of radius 1, as interleaved vertex data.
#include <cstdint>
#include <vector>

namespace vx {

struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
};

struct SphereMeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// Counter-clockwise seen from outside; inward turns the faces and normals to the inside.
// Triangles go row by row from the north pole (+y) down, slices × 6 indices a row.
SphereMeshData buildSphereMesh(int slices, int stacks, bool inward);

struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// A texture repeated around a sphere by its coordinates pinches together at the poles. For a
// texture that must not, the pole caps take it laid flat from above and below instead, the
// rings next to them fade from one to the other, and the band around the middle keeps its
// coordinates. Ranges are in the indices of buildSphereMesh; north first.
struct SphereZones {
    IndexRange caps[2];
    IndexRange rings[2];
    IndexRange band;
    // The ring fades from coordinates to the flat layer as |y| goes from fadeFrom to fadeTo.
    float fadeFrom = 1;
    float fadeTo = 1;
};
SphereZones sphereZones(int slices, int stacks);

} // namespace vx
