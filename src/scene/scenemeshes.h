#pragma once
// The game's meshes, read once at start-up: the asteroid shapes and the captured planets' shell.
#include <memory>
#include <string>

#include "engine/scene/meshgeometry.h"
#include "engine/scene/node.h"

namespace vx {

// Uniform scales of the first seven asteroid meshes, in load order; later ones keep 1.
inline constexpr float asteroidMeshScales[7] = {30, 0.4f, 6, 35, 0.8f, 3, 3};

// Adds a hidden mesh with material "asteroid" under asteroids for every "*.3ds" file of the
// directory, in name order so the look does not depend on the file system. The i-th listed
// file gets the i-th scale. A file that cannot be read is skipped with one message on
// standard error; a missing folder, or one without any such file, is one message too.
// Returns the number of meshes added.
int loadAsteroidMeshes(Node& asteroids, const std::string& directory);

// The shell shape; null, after one message on standard error, when it cannot be read or is
// not closed (a file cut short at a line's end still reads, with a hole).
std::shared_ptr<MeshGeometry> loadShellMesh(const std::string& path);

} // namespace vx
