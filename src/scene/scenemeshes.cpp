#include "scene/scenemeshes.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/utils.h"
#include "engine/meshio/meshfile.h"
#include "engine/io/safefile.h"
#include "engine/scene/mesh.h"

namespace vx {

int loadAsteroidMeshes(Node& asteroids, const std::string& directory) {
    std::vector<std::string> files;
    listFiles(directory, "*.3ds", false, files);
    std::sort(files.begin(), files.end());
    int added = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string error;
        auto geometry = loadMeshFile(files[i], error);
        if (!geometry) {
            reportFile(files[i], "asteroid mesh " + error + ", skipped");
            continue;
        }
        auto& mesh = asteroids.add<Mesh>("asteroid" + std::to_string(i + 1));
        mesh.geometry = std::move(geometry);
        mesh.material = "asteroid";
        mesh.visible = false;
        if (i < std::size(asteroidMeshScales)) mesh.scale = glm::vec3(asteroidMeshScales[i]);
        ++added;
    }
    return added;
}

std::shared_ptr<MeshGeometry> loadShellMesh(const std::string& path) {
    std::string error;
    auto geometry = loadMeshFile(path, error);
    if (!geometry)
        reportFile(path, "shell mesh " + error + "; captured planets burst without a shell");
    return geometry;
}

} // namespace vx
