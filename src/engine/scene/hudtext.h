#pragma once
// A line of overlay text in window pixels. Its position is the top of the line, at its left
// end, its middle or its right end as the alignment says; or the middle of the line, both ways,
// when it is centred.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/font.h"
#include "engine/scene/node.h"

namespace vx {

enum class TextAlign { Left, Centre, Right };

class HudText : public Node {
  public:
    using Node::Node;
    std::string text;
    TextAlign align = TextAlign::Left;
    Font font;
    glm::vec4 colour{1, 1, 1, 1};
    bool centred = false;
    void accept(NodeVisitor& v) override;
};

} // namespace vx
