/*
 * Whole-geometry edits that move every position and then bump the version, so cached uploads are
 * redone.
 */
#include "engine/scene/meshgeometry.h"

namespace vx {

void MeshGeometry::centreOnBarycentre() {
    if (vertices.empty()) return;
    // Summed in double to limit rounding over many vertices.
    glm::dvec3 sum(0.0);
    for (const auto& v : vertices) sum += glm::dvec3(v.position);
    glm::vec3 centre(sum / static_cast<double>(vertices.size()));
    for (auto& v : vertices) v.position -= centre;
    changed();
}

void MeshGeometry::scaleBy(float s) {
    for (auto& v : vertices) v.position *= s;
    changed();
}

} // namespace vx
