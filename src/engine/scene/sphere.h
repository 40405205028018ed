#pragma once
// A UV sphere; with inward faces it is seen from inside (a sky).
#include <string>

#include "engine/scene/node.h"

namespace vx {

class Sphere : public Node {
  public:
    using Node::Node;
    float radius = 0.5f;
    int slices = 16;
    int stacks = 16;
    bool inward = false;
    std::string material;
    void accept(NodeVisitor& v) override;
};

} // namespace vx
