#pragma once
// A textured square in the world that always faces the camera.
#include <string>

#include "engine/scene/node.h"

namespace vx {

class Sprite : public Node {
  public:
    using Node::Node;
    float width = 1.0f;
    float height = 1.0f;
    // Turn in the picture plane, degrees.
    float spin = 0.0f;
    bool depthWrite = true;
    std::string material;
    void accept(NodeVisitor& v) override;
};

} // namespace vx
