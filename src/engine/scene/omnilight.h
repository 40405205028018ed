#pragma once
// A point light shining equally in every direction, with a global ambient part.
#include <glm/glm.hpp>

#include "engine/scene/node.h"

namespace vx {

class OmniLight : public Node {
  public:
    using Node::Node;
    glm::vec4 ambient{0, 0, 0, 1};
    glm::vec4 diffuse{1, 1, 1, 1};
    float constantAttenuation = 1.0f;
    float linearAttenuation = 0.0f;
    float quadraticAttenuation = 0.0f;
    void accept(NodeVisitor& v) override;
};

} // namespace vx
