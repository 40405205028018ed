#pragma once

#include <string>

namespace vx::assetgen {

// meshes/planet.obj: the shell of a captured planet, a unit sphere of separate quads and
// triangles (no shared vertices, so its faces can fly apart), with normals and texture
// coordinates.
bool writeShellMesh(const std::string& dir);

} // namespace vx::assetgen
