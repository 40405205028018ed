/*
 * Reads the game's mesh files through loadMeshFile and reports each problem through reportFile
 * instead of failing. Asteroid shapes become hidden meshes under a given node. The shell shape is
 * returned only when it forms a closed surface. The shell check rounds each vertex position to a
 * grid, counts how many triangles share each undirected edge between rounded corners, and treats
 * edges seen once as holes. Neither function throws on a bad file: callers learn of trouble from a
 * zero count or a null pointer.
 */
#include "scene/scenemeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "core/utils.h"
#include "engine/meshio/meshfile.h"
#include "engine/io/safefile.h"
#include "engine/scene/mesh.h"

namespace vx {

namespace {

// A position rounded to a tenth of a thousandth, so corners written once per face meet.
using Corner = std::array<long, 3>;

// Scaling by kGrid and rounding turns nearly equal floats into the same integer: 0.50001 gives
// 5000.1 and 0.49999 gives 4999.9, and both round to 5000.
Corner cornerOf(const glm::vec3& p) {
    constexpr float kGrid = 1e4f;
    return {std::lround(p.x * kGrid), std::lround(p.y * kGrid), std::lround(p.z * kGrid)};
}

// Edges that only one face has: none on a whole shell, a row of them where a file was cut short.
std::size_t openEdgeCount(const MeshGeometry& geometry) {
    // Each edge is keyed by its two corners in sorted order, so neighbouring faces that walk it in
    // opposite directions land on one entry. A closed tetrahedron gives 6 keys counted twice each.
    // A lone triangle gives 3 keys counted once, so 3 open edges.
    std::map<std::pair<Corner, Corner>, int> faces;
    const auto& v = geometry.vertices;
    // Vertices are read as consecutive triples, one triangle each; one or two trailing vertices
    // that do not fill a triangle are left out.
    for (std::size_t f = 0; f + 2 < v.size(); f += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            Corner a = cornerOf(v[f + k].position), b = cornerOf(v[f + (k + 1) % 3].position);
            ++faces[a < b ? std::make_pair(a, b) : std::make_pair(b, a)];
        }
    }
    return static_cast<std::size_t>(
        std::count_if(faces.begin(), faces.end(), [](const auto& e) { return e.second == 1; }));
}

} // namespace

int loadAsteroidMeshes(Node& asteroids, const std::string& directory) {
    std::error_code missing;
    // The error_code overload keeps a missing or unreadable path from throwing; such a path simply
    // reads as not a directory.
    if (!std::filesystem::is_directory(directory, missing)) {
        reportFile(directory,
                   "no asteroid meshes: folder not found, the game runs without asteroid shapes");
        return 0;
    }
    std::vector<std::string> files;
    listFiles(directory, "*.3ds", false, files);
    std::sort(files.begin(), files.end());
    if (files.empty())
        reportFile(directory, "no asteroid meshes (*.3ds) in the folder, the game runs without "
                              "asteroid shapes");
    int added = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string error;
        auto geometry = loadMeshFile(files[i], error);
        if (!geometry) {
            reportFile(files[i], "asteroid mesh " + error + ", skipped");
            continue;
        }
        // Names and scales come from the file's place in the sorted list, not from the count of
        // meshes added. A skipped file therefore leaves a gap in the names (asteroid1, asteroid3)
        // and does not move later files onto another scale.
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
    if (!geometry) {
        reportFile(path, "shell mesh " + error + "; captured planets burst without a shell");
        return nullptr;
    }
    // The shell is a closed surface: holes mean a file cut short or damaged.
    if (std::size_t open = openEdgeCount(*geometry); open > 0) {
        reportFile(path, "shell mesh has holes (" + std::to_string(open) +
                             " edges of one face only: cut short or damaged); captured planets "
                             "burst without a shell");
        return nullptr;
    }
    return geometry;
}

} // namespace vx
