#pragma once
// Triangles of a mesh as plain data, three vertices per face, shared by every node that shows
// them. The renderer uploads a geometry once and again whenever its version changes.
#include <atomic>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace vx {

struct GeometryVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0, 0, 1};
    glm::vec2 uv{0.0f};
};

class MeshGeometry {
public:
    MeshGeometry() : id_(nextId()) {}
    MeshGeometry(const MeshGeometry& other) : vertices(other.vertices), id_(nextId()) {}
    MeshGeometry& operator=(const MeshGeometry&) = delete;

    std::vector<GeometryVertex> vertices;

    std::size_t faceCount() const { return vertices.size() / 3; }
    // Unique for the life of the process, so a renderer's cache never mistakes a new geometry
    // for a freed one at the same address.
    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    // Call after moving vertices.
    void changed() { ++version_; }
    // Moves every vertex so the mean of the vertices sits at the origin.
    void centreOnBarycentre();
    // Multiplies every position by s.
    void scaleBy(float s);

private:
    static std::uint64_t nextId() {
        static std::atomic<std::uint64_t> counter{0};
        return ++counter;
    }
    std::uint64_t id_;
    std::uint32_t version_ = 0;
};

} // namespace vx
