#pragma once
// A node showing a triangle mesh with one library material.
#include <memory>
#include <string>

#include "engine/scene/meshgeometry.h"
#include "engine/scene/node.h"

namespace vx {

class Mesh : public Node {
public:
    using Node::Node;
    // Shared between meshes that show the same shape; null shows nothing.
    std::shared_ptr<MeshGeometry> geometry;
    std::string material;
    void accept(NodeVisitor& v) override;
};

} // namespace vx
