/*
 * Loads a mesh in two steps. openRegularFile first checks the path, so only a regular file within
 * the limit reaches Assimp. Assimp then reads the file by path, triangulating it, generating
 * normals and baking node transforms into the vertices. The triangles of every mesh are flattened
 * into one unindexed vertex list, which is then centred on its barycentre. Any failure, including
 * an exception from the importer, becomes a short message in error and a null result.
 */
#include "engine/meshio/meshfile.h"

#include <exception>
#include <unistd.h>

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "core/quote.h"
#include "engine/io/safefile.h"

namespace vx {

namespace {

// Far above any mesh of the game.
constexpr std::uint64_t meshFileLimit = 64ull << 20;

void appendMesh(const aiMesh& m, MeshGeometry& out) {
    for (unsigned f = 0; f < m.mNumFaces; ++f) {
        const aiFace& face = m.mFaces[f];
        // Faces that do not have exactly three indices, such as points and lines left as they are
        // by triangulation, are skipped.
        if (face.mNumIndices != 3) continue;
        for (unsigned k = 0; k < 3; ++k) {
            unsigned i = face.mIndices[k];
            // Each corner is copied as its own vertex, so a vertex shared by several faces appears
            // once for each face.
            GeometryVertex v;
            v.position = {m.mVertices[i].x, m.mVertices[i].y, m.mVertices[i].z};
            if (m.mNormals) v.normal = {m.mNormals[i].x, m.mNormals[i].y, m.mNormals[i].z};
            // Only the first UV channel is kept; a missing normal or UV leaves GeometryVertex's
            // defaults.
            if (m.mTextureCoords[0]) v.uv = {m.mTextureCoords[0][i].x, m.mTextureCoords[0][i].y};
            out.vertices.push_back(v);
        }
    }
}

} // namespace

std::shared_ptr<MeshGeometry> loadMeshFile(const std::string& path, std::string& error) {
    // Only a regular file reaches the importer: a FIFO or a device would block it.
    FileProblem problem;
    int fd = openRegularFile(path, meshFileLimit, problem);
    if (fd < 0) {
        error = problem.reason;
        return nullptr;
    }
    ::close(fd);
    try {
        Assimp::Importer importer;
        const aiScene* scene = importer.ReadFile(
            path, aiProcess_Triangulate | aiProcess_GenNormals | aiProcess_PreTransformVertices |
                      aiProcess_SortByPType);
        if (!scene || !scene->mRootNode || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE)) {
            error = printableText(importer.GetErrorString(), 120);
            error = error.empty() ? "not a readable mesh" : "not a readable mesh (" + error + ")";
            return nullptr;
        }
        auto geometry = std::make_shared<MeshGeometry>();
        for (unsigned i = 0; i < scene->mNumMeshes; ++i) appendMesh(*scene->mMeshes[i], *geometry);
        // A file that imports but holds only points or lines ends here.
        if (geometry->vertices.empty()) {
            error = "not a readable mesh (no triangles)";
            return nullptr;
        }
        geometry->centreOnBarycentre();
        return geometry;
    } catch (const std::exception& ex) {
        error = "not a readable mesh (" + printableText(ex.what(), 120) + ")";
        return nullptr;
    }
}

} // namespace vx
