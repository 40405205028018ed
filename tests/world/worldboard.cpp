/*
 * Builds the shell mesh that tests hand to a WorldBoard: a unit octahedron made of eight
 * triangles, one per octant.
 */
#include "worldboard.h"

namespace vx::testing {

std::shared_ptr<MeshGeometry> octahedron() {
    auto g = std::make_shared<MeshGeometry>();
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    for (float sx : {1.0f, -1.0f})
        for (float sy : {1.0f, -1.0f})
            for (float sz : {1.0f, -1.0f}) {
                for (glm::vec3 p : {sx * x, sy * y, sz * z}) {
                    GeometryVertex v;
                    v.position = p;
                    // Each face's three vertices share the face's flat normal, (±1, ±1, ±1)
                    // normalised, so no vertex is shared between faces and the mesh holds 24
                    // vertices.
                    v.normal = glm::normalize(glm::vec3(sx, sy, sz));
                    g->vertices.push_back(v);
                }
            }
    return g;
}

} // namespace vx::testing
