#pragma once
// A textured rectangle of the overlay, in window pixels: position is its centre (x right,
// y down), rotation.z its turn in degrees.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/node.h"

namespace vx {

class HudSprite : public Node {
  public:
    using Node::Node;
    float width = 16.0f;
    float height = 16.0f;
    bool mirrorU = false;
    bool mirrorV = false;
    // Multiplies the material's colour; alpha fades the sprite.
    glm::vec4 tint{1, 1, 1, 1};
    std::string material;
    void accept(NodeVisitor& v) override;
};

} // namespace vx
