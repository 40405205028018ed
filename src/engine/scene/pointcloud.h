#pragma once
// Coloured points in the node's space; effects such as fire are carried by point clouds.
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/lines.h"
#include "engine/scene/node.h"

namespace vx {

class PointCloud : public Node {
public:
    using Node::Node;
    std::vector<LinePoint> points;
    float pointSize = 1.0f;
    void accept(NodeVisitor& v) override;
};

} // namespace vx
