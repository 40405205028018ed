#pragma once
// A mesh bursting apart: each face flies away from the mesh's centre by a fixed distance per
// step, one step per frame, up to a number of steps. The mesh gets its own copy of the shape
// first, so other meshes sharing that shape stay whole.
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/mesh.h"
#include "engine/scene/node.h"

namespace vx {

class ExplosionEffect : public NodeAttachment {
public:
    ExplosionEffect(Mesh& mesh, float speed = 0.03f, int maxSteps = 400);
    void progress(double dt, double time) override;
    int steps() const { return steps_; }
    bool finished() const { return steps_ >= maxSteps_; }

private:
    Mesh* mesh_;
    float speed_;
    int maxSteps_;
    int steps_ = 0;
    // One unit direction per face.
    std::vector<glm::vec3> directions_;
};

} // namespace vx
