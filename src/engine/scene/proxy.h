#pragma once
// A node that shows another node's shape (its master: a sphere or a mesh) with the master's own
// transformation applied inside the proxy's. Many proxies of one master are drawn in one go.
#include "engine/scene/node.h"

namespace vx {

class Proxy : public Node {
public:
    using Node::Node;
    // Not owned; the master may be hidden, it still lends its shape.
    Node* master = nullptr;
    void accept(NodeVisitor& v) override;
};

} // namespace vx
