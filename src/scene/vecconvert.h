#pragma once
// The rules' vectors and the scene's vectors are the same three floats.
#include <glm/glm.hpp>

#include "core/vec3.h"

namespace vx {

inline glm::vec3 toGlm(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vec3 toVec3(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

} // namespace vx
