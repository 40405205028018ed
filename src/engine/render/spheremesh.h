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
SphereMeshData buildSphereMesh(int slices, int stacks, bool inward);

} // namespace vx
