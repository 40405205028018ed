/*
 * Precomputes one unit direction per face, from the mesh origin through the face's centroid. Each
 * progress call then moves that face's three vertices by speed along it and bumps the geometry
 * version. A mesh without geometry gets zero steps, so it is finished at once.
 */
#include "engine/scene/explosion.h"

namespace vx {

ExplosionEffect::ExplosionEffect(Mesh& mesh, float speed, int maxSteps)
    : mesh_(&mesh), speed_(speed), maxSteps_(maxSteps) {
    if (!mesh.geometry) {
        maxSteps_ = 0;
        return;
    }
    // The copy gets a new id, so the renderer caches it separately from the shared original.
    mesh.geometry = std::make_shared<MeshGeometry>(*mesh.geometry);
    const auto& v = mesh.geometry->vertices;
    directions_.reserve(mesh.geometry->faceCount());
    // A trailing vertex pair that makes no whole face is skipped.
    for (std::size_t f = 0; f + 2 < v.size(); f += 3) {
        glm::vec3 centre = (v[f].position + v[f + 1].position + v[f + 2].position) / 3.0f;
        glm::vec3 dir = centre;
        // A face through the centre flies along its normal instead.
        if (glm::length(dir) < 1e-6f)
            dir = glm::cross(v[f + 1].position - v[f].position, v[f + 2].position - v[f].position);
        float len = glm::length(dir);
        directions_.push_back(len > 1e-12f ? dir / len : glm::vec3(0, 1, 0));
    }
}

// dt is ignored, so speed is a distance per call, not per second.
void ExplosionEffect::progress(double, double) {
    if (finished() || !mesh_->geometry) return;
    auto& v = mesh_->geometry->vertices;
    for (std::size_t f = 0; f < directions_.size(); ++f) {
        glm::vec3 step = directions_[f] * speed_;
        for (std::size_t k = 0; k < 3; ++k) v[3 * f + k].position += step;
    }
    mesh_->geometry->changed();
    ++steps_;
}

} // namespace vx
