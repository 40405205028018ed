// The double-dispatch entry of the mesh, proxy, point and fire nodes.
#include "engine/scene/firemanager.h"
#include "engine/scene/mesh.h"
#include "engine/scene/nodevisitor.h"
#include "engine/scene/pointcloud.h"
#include "engine/scene/proxy.h"

namespace vx {

void Mesh::accept(NodeVisitor& v) { v.visit(*this); }
void Proxy::accept(NodeVisitor& v) { v.visit(*this); }
void PointCloud::accept(NodeVisitor& v) { v.visit(*this); }
void FireEffect::accept(NodeVisitor& v) { v.visit(*this); }

} // namespace vx
