#pragma once
// Reading triangle meshes from OBJ and 3DS files.
#include <memory>
#include <string>

#include "engine/scene/meshgeometry.h"

namespace vx {

// The triangles of every mesh in the file, in the file's frame, centred on their barycentre.
// On any failure (missing file, unreadable or empty content) returns null and says why in
// error; it never throws.
std::shared_ptr<MeshGeometry> loadMeshFile(const std::string& path, std::string& error);

} // namespace vx
