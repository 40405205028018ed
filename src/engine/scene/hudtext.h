#pragma once
// A line of overlay text; position is its top-left corner in window pixels, or the middle of
// the line when it is centred.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/font.h"
#include "engine/scene/node.h"

namespace vx {

class HudText : public Node {
  public:
    using Node::Node;
    std::string text;
    Font font;
    glm::vec4 colour{1, 1, 1, 1};
    bool centred = false;
    void accept(NodeVisitor& v) override;
};

} // namespace vx
