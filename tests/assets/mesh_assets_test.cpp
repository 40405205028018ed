// The shell and the asteroid meshes load with Assimp (the game's mesh importer) at the sizes
// the game's scales expect.
#include "asset_files.h"

#include <assimp/cimport.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace {

// Positions from all meshes in the file are concatenated. `normals` matches `positions` one to one
// only if every mesh has normals. `faces` is the triangle total.
struct Points {
    std::vector<aiVector3D> positions, normals;
    unsigned faces = 0;
};

// Every vertex of every mesh in the file, as Assimp reads it; empty when it cannot.
Points importPoints(const std::string& path) {
    Points pts;
    // Triangulation makes `mNumFaces` count triangles. On failure the empty `Points` is returned,
    // and callers report `aiGetErrorString()`.
    const aiScene* scene = aiImportFile(path.c_str(), aiProcess_Triangulate);
    if (!scene)
        return pts;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh* mesh = scene->mMeshes[m];
        pts.faces += mesh->mNumFaces;
        for (unsigned v = 0; v < mesh->mNumVertices; ++v) {
            pts.positions.push_back(mesh->mVertices[v]);
            // Normals are appended only for meshes that carry them, so the shell test compares the
            // two sizes before pairing them up.
            if (mesh->mNormals)
                pts.normals.push_back(mesh->mNormals[v]);
        }
    }
    // Everything needed has been copied out of the scene before it is released.
    aiReleaseImport(scene);
    return pts;
}

aiVector3D centre(const std::vector<aiVector3D>& ps) {
    aiVector3D c(0, 0, 0);
    for (const aiVector3D& p : ps)
        c += p;
    // Callers check that the list is non-empty first, since an empty list would divide by zero.
    return c / float(ps.size());
}

TEST(ShellMesh, IsAUnitSphereWithOutwardNormals) {
    Points pts = importPoints(assetPath("meshes/planet.obj"));
    ASSERT_FALSE(pts.positions.empty()) << aiGetErrorString();
    EXPECT_GE(pts.faces, 200u);
    ASSERT_EQ(pts.normals.size(), pts.positions.size());
    for (size_t i = 0; i < pts.positions.size(); ++i) {
        const aiVector3D &p = pts.positions[i], &n = pts.normals[i];
        ASSERT_NEAR(p.Length(), 1.0f, 0.01f);
        ASSERT_NEAR(n.Length(), 1.0f, 0.01f);
        // `n * p` is Assimp's dot product. For unit vectors, a value above 0.9 means the normal is
        // within about 26° of pointing straight out from the centre.
        ASSERT_GT(n * p, 0.9f) << "normal " << i << " does not face outward";
    }
    EXPECT_NEAR(centre(pts.positions).Length(), 0.0f, 0.02f);
}

TEST(ShellMesh, FacesShareNoVertexSoTheyCanFlyApart) {
    std::ifstream in(assetPath("meshes/planet.obj"));
    ASSERT_TRUE(in);
    std::string line;
    int vertices = 0;
    std::map<int, int> uses;
    // Reads the OBJ text directly. `std::stoi` on a face reference such as "12/3/4" reads only the
    // leading vertex index, 12.
    while (std::getline(in, line)) {
        std::istringstream s(line);
        std::string tag;
        s >> tag;
        if (tag == "v")
            ++vertices;
        if (tag == "f")
            for (std::string ref; s >> ref;)
                ++uses[std::stoi(ref)];
    }
    ASSERT_GT(vertices, 0);
    // Together with the count check below, each declared vertex must be used by exactly one face
    // corner.
    EXPECT_EQ(int(uses.size()), vertices) << "every vertex is used";
    for (auto [index, count] : uses)
        ASSERT_EQ(count, 1) << "vertex " << index << " is shared by " << count << " faces";
}

// The game scales the asteroid meshes, in name order, by these factors.
constexpr float kGameScales[8] = {30, 0.4f, 6, 35, 0.8f, 3, 3, 1};

// The list is sorted lexicographically. With single-digit suffixes, asteroid1…asteroid8 come out
// in numeric order, which pairs each file with its entry in `kGameScales`.
std::vector<std::string> asteroidFiles() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(assetPath("meshes/asteroids")))
        if (e.path().extension() == ".3ds")
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AsteroidMeshes, EightFilesInNameOrder) {
    std::vector<std::string> names = asteroidFiles();
    ASSERT_EQ(names.size(), 8u);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(names[k], "asteroid" + std::to_string(k + 1) + ".3ds");
}

TEST(AsteroidMeshes, LoadAsRocksOfTheFarSphereSizeOnceScaled) {
    std::vector<std::string> names = asteroidFiles();
    ASSERT_EQ(names.size(), 8u);
    std::vector<float> elongations;
    for (int k = 0; k < 8; ++k) {
        Points pts = importPoints(assetPath("meshes/asteroids/" + names[k]));
        ASSERT_GE(pts.positions.size(), 100u) << names[k] << ": " << aiGetErrorString();
        EXPECT_GE(pts.faces, 200u) << names[k];
        aiVector3D c = centre(pts.positions);
        double mean = 0, sq = 0, lo = 1e30, hi = 0;
        for (const aiVector3D& p : pts.positions) {
            // Radii are measured from the centroid. `mean` and `sq` give the standard deviation,
            // and `lo`/`hi` give the elongation ratio.
            double r = (p - c).Length();
            mean += r, sq += r * r, lo = std::min(lo, r), hi = std::max(hi, r);
        }
        mean /= pts.positions.size();
        // The `max` with 0 keeps rounding from passing a slightly negative variance to `sqrt`.
        double spread = std::sqrt(std::max(0.0, sq / pts.positions.size() - mean * mean));
        // once scaled by the game its mean radius is close to the far sphere's 60
        double scaled = mean * kGameScales[k];
        // For example, a mean radius of 2 scaled by 30 gives 60, which falls inside the required
        // 40–85 range.
        EXPECT_GT(scaled, 40.0) << names[k];
        EXPECT_LT(scaled, 85.0) << names[k];
        // rocky, not a ball
        EXPECT_GT(spread / mean, 0.05) << names[k] << " is too round";
        elongations.push_back(float(hi / lo));
    }
    std::sort(elongations.begin(), elongations.end());
    // After sorting, the gap between the most and least elongated rock must exceed 0.1, so they
    // are not all the same shape.
    EXPECT_GT(elongations.back() - elongations.front(), 0.1f) << "all rocks have the same build";
}

} // namespace
