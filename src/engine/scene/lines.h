#pragma once
// A polyline through coloured points, in the node's space.
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/node.h"

namespace vx {

struct LinePoint {
    glm::vec3 position{0.0f};
    glm::vec4 colour{1, 1, 1, 1};
};

class Lines : public Node {
  public:
    using Node::Node;
    std::vector<LinePoint> points;
    // Width in pixels.
    float lineWidth = 1.0f;
    // Added to what lies behind (a glow) rather than drawn over it.
    bool additive = true;
    void accept(NodeVisitor& v) override;
};

} // namespace vx
