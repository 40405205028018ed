// Reading OBJ and 3DS files, rejecting broken ones, and the start-up loading of the game's meshes.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/meshio/meshfile.h"
#include "engine/scene/mesh.h"
#include "scene/scenemeshes.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path;
    TempDir() {
        // The process id plus a per-process counter give each instance its own folder, so two
        // TempDirs in one test never share files.
        path = fs::temp_directory_path() / ("vx_world_" + std::to_string(getpid()) + "_" +
                                            std::to_string(counter()++));
        fs::create_directories(path);
    }
    // The folder is removed with all its contents when the test scope ends, even after a failed
    // assertion.
    ~TempDir() { fs::remove_all(path); }
    static int& counter() {
        // A function-local static keeps the count across every TempDir made in this process.
        static int n = 0;
        return n;
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// before any loader opens it.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// A tetrahedron whose vertices average to (10, 20, 30).
const char* offsetTetrahedronObj = R"(# test shape
v 11 20 30
v 9 21 30
v 9 19 30
v 11 20 30.5
v 11 20 29.5
v 10 20 30
f 1 2 3
f 1 2 4
f 2 3 5
f 3 1 6
)";

// A 3DS file built chunk by chunk: main, editor, named object, triangle mesh with its vertex and
// face lists.
struct Chunk {
    std::uint16_t id;
    std::vector<std::uint8_t> body;
    std::vector<Chunk> children;
    // A chunk's header is a 16-bit id and a 32-bit length, and the length counts those 6 header
    // bytes plus the body and every nested child. An empty chunk with a 4-byte body therefore
    // records a length of 10.
    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> inner = body;
        for (const Chunk& c : children) {
            auto b = c.bytes();
            inner.insert(inner.end(), b.begin(), b.end());
        }
        std::vector<std::uint8_t> out;
        put16(out, id);
        put32(out, static_cast<std::uint32_t>(inner.size() + 6));
        out.insert(out.end(), inner.begin(), inner.end());
        return out;
    }
    // All integers are written little-endian, low byte first.
    static void put16(std::vector<std::uint8_t>& o, std::uint16_t v) {
        o.push_back(v & 0xff);
        o.push_back(v >> 8);
    }
    static void put32(std::vector<std::uint8_t>& o, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) o.push_back((v >> (8 * i)) & 0xff);
    }
    static void putFloat(std::vector<std::uint8_t>& o, float f) {
        std::uint32_t v;
        // memcpy copies the float's bit pattern into an integer without breaking aliasing rules.
        std::memcpy(&v, &f, 4);
        put32(o, v);
    }
};

std::vector<std::uint8_t> pyramid3ds(float size) {
    // A square base of side size at z = 0, with the apex above the base's centre at height size.
    const float v[5][3] = {{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, 0},
                           {size / 2, size / 2, size}};
    const std::uint16_t f[6][3] = {{0, 2, 1}, {0, 3, 2}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
    Chunk vertices{0x4110, {}, {}};
    // The vertex list is a 16-bit count followed by three floats per vertex.
    Chunk::put16(vertices.body, 5);
    for (const auto& p : v)
        for (float c : p) Chunk::putFloat(vertices.body, c);
    Chunk faces{0x4120, {}, {}};
    Chunk::put16(faces.body, 6);
    for (const auto& t : f) {
        for (std::uint16_t i : t) Chunk::put16(faces.body, i);
        // Each face carries a 16-bit flags word after its three indices, written as zero here.
        Chunk::put16(faces.body, 0);
    }
    Chunk trimesh{0x4100, {}, {vertices, faces}};
    // The object chunk's body is its name with a terminating zero byte, followed by the triangle
    // mesh chunk.
    Chunk object{0x4000, {'r', 'o', 'c', 'k', 0}, {trimesh}};
    Chunk version{0x3d3e, {}, {}};
    Chunk::put32(version.body, 3);
    Chunk editor{0x3d3d, {}, {version, object}};
    Chunk fileVersion{0x0002, {}, {}};
    Chunk::put32(fileVersion.body, 3);
    // Nesting: main holds a version chunk and the editor; the editor holds its own version chunk
    // and the named object.
    Chunk main{0x4d4d, {}, {fileVersion, editor}};
    return main.bytes();
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& b) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                 static_cast<std::streamsize>(b.size()));
}

// The plain average of the loaded vertex positions. The tests use it to check that the loader
// moved the shape's centre to the origin.
glm::vec3 meanOf(const MeshGeometry& g) {
    glm::vec3 sum(0.0f);
    for (const auto& v : g.vertices) sum += v.position;
    return sum / static_cast<float>(g.vertices.size());
}

TEST(MeshFile, ObjIsReadAsTrianglesCentredOnTheBarycentre) {
    TempDir dir;
    writeText(dir.file("shape.obj"), offsetTetrahedronObj);
    std::string error;
    auto g = loadMeshFile(dir.file("shape.obj"), error);
    ASSERT_NE(g, nullptr) << error;
    EXPECT_EQ(g->faceCount(), 4u);
    EXPECT_NEAR(glm::length(meanOf(*g)), 0.0f, 1e-4f);
    // The shape itself is kept: the first vertex is one unit along x from the others' middle.
    float spanX = 0;
    // Centring only shifts the shape, so the largest x stays about one unit from the middle.
    for (const auto& v : g->vertices) spanX = std::max(spanX, v.position.x);
    EXPECT_GT(spanX, 0.5f);
    EXPECT_LT(spanX, 1.5f);
}

TEST(MeshFile, ThreeDsIsReadAsTrianglesCentredOnTheBarycentre) {
    TempDir dir;
    writeBytes(dir.file("rock.3ds"), pyramid3ds(2));
    std::string error;
    auto g = loadMeshFile(dir.file("rock.3ds"), error);
    ASSERT_NE(g, nullptr) << error;
    EXPECT_EQ(g->faceCount(), 6u);
    EXPECT_NEAR(glm::length(meanOf(*g)), 0.0f, 1e-4f);
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : g->vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    // Centring keeps the pyramid's 2-unit extent in x and in z.
    EXPECT_NEAR(hi.x - lo.x, 2.0f, 1e-4f);
    EXPECT_NEAR(hi.z - lo.z, 2.0f, 1e-4f);
}

// Broken inputs: each is refused with a reason and nothing thrown.
TEST(MeshFile, BrokenFilesAreRefusedCleanly) {
    TempDir dir;
    auto pyramid = pyramid3ds(1);
    // The first 40 bytes stop in the middle of the nested chunks, so the recorded chunk lengths
    // run past the end of the file.
    writeBytes(dir.file("truncated.3ds"), std::vector<std::uint8_t>(pyramid.begin(), pyramid.begin() + 40));
    std::vector<std::uint8_t> noise(3000);
    // A fixed byte pattern, so the noise file is the same on every run.
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 7919 + 13);
    writeBytes(dir.file("noise.3ds"), noise);
    writeText(dir.file("empty.obj"), "# nothing here\n");
    // A vertex with only two coordinates, face indices that point past every vertex, and an
    // unknown keyword.
    writeText(dir.file("garbage.obj"), "v 1 2\nf 9 8 7\nhello\n");
    // missing.3ds is never written, so this case covers a file that cannot be opened.
    for (const char* name : {"truncated.3ds", "noise.3ds", "empty.obj", "garbage.obj", "missing.3ds"}) {
        std::string error;
        std::shared_ptr<MeshGeometry> g;
        // Each broken input must give a null result and a non-empty reason, and must not throw.
        EXPECT_NO_THROW(g = loadMeshFile(dir.file(name), error)) << name;
        EXPECT_EQ(g, nullptr) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST(AsteroidMeshes, LoadedInNameOrderWithTheirScalesAndBrokenFilesSkipped) {
    TempDir dir;
    // Nine listed files; the fourth in name order is broken.
    const char* names[] = {"rock9.3ds", "rock1.3ds", "rock3.3ds", "rock4.3ds", "rock2.3ds",
                           "rock6.3ds", "rock5.3ds", "rock8.3ds", "rock7.3ds"};
    // The digit after "rock" sets the pyramid's side, so rock3 is 1.3 units wide. A child's width
    // therefore shows which file it came from.
    for (const char* n : names) writeBytes(dir.file(n), pyramid3ds(1 + (n[4] - '0') * 0.1f));
    // rock4 is overwritten with text, so its load fails and it is skipped.
    writeText(dir.file("rock4.3ds"), "not a mesh");
    // notes.txt is not among the loaded meshes. The single stderr line expected below shows it is
    // not reported either.
    writeText(dir.file("notes.txt"), "not listed");
    Node asteroids;
    ::testing::internal::CaptureStderr();
    int added = loadAsteroidMeshes(asteroids, dir.path.string());
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(added, 8);
    ASSERT_EQ(asteroids.childCount(), 8u);
    EXPECT_NE(err.find("rock4.3ds"), std::string::npos);
    // Only the failed rock4 produces a message line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    // rock1, rock2, rock3, rock5 ... : the listing index decides the scale.
    const float expected[8] = {30, 0.4f, 6, 0.8f, 3, 3, 1, 1};
    const char* order[8] = {"rock1", "rock2", "rock3", "rock5", "rock6", "rock7", "rock8", "rock9"};
    for (std::size_t i = 0; i < 8; ++i) {
        // The cast relies on every child the loader adds being a Mesh.
        auto& m = static_cast<Mesh&>(asteroids.child(i));
        EXPECT_EQ(m.scale, glm::vec3(expected[i])) << i;
        EXPECT_FALSE(m.visible);
        EXPECT_EQ(m.material, "asteroid");
        float size = 1 + (order[i][4] - '0') * 0.1f;
        glm::vec3 hi(-1e9f);
        for (const auto& v : m.geometry->vertices) hi = glm::max(hi, v.position);
        glm::vec3 lo(1e9f);
        for (const auto& v : m.geometry->vertices) lo = glm::min(lo, v.position);
        // Matching each child's x extent to the width written for its name ties each child to its
        // file and confirms the name order.
        EXPECT_NEAR(hi.x - lo.x, size, 1e-4f) << order[i];
    }
}

// A folder that is missing or holds no mesh is said once, as a missing samples folder is.
TEST(AsteroidMeshes, NoFolderOrAnEmptyOneMeansNoMeshesAndOneLine) {
    TempDir dir;
    writeText(dir.file("notes.txt"), "not listed");
    for (const std::string& folder :
         {std::string("/nonexistent/vx/asteroids"), dir.path.string()}) {
        SCOPED_TRACE(folder);
        Node asteroids;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(loadAsteroidMeshes(asteroids, folder), 0);
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(asteroids.childCount(), 0u);
        // Both cases report the folder's path followed by ": no asteroid meshes", on exactly one
        // line.
        EXPECT_NE(err.find(folder + ": no asteroid meshes"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

TEST(ShellMesh, MissingShellIsReportedOnceAndGivesNoShape) {
    ::testing::internal::CaptureStderr();
    // A shell file that cannot be read gives a null shape and one stderr line naming it.
    auto g = loadShellMesh("/nonexistent/vx/planet.obj");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(g, nullptr);
    EXPECT_NE(err.find("planet.obj"), std::string::npos);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

// The shell is closed: one cut short at a line's end still reads, and is refused for its hole.
TEST(ShellMesh, AShellWithAHoleIsReportedOnceAndGivesNoShape) {
    // The four corners of a tetrahedron. whole.obj gets all four faces, while cut.obj lacks face 3
    // 1 4 and so ends on a complete line.
    const std::string corners = "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\n";
    const std::string threeFaces = corners + "f 1 3 2\nf 1 2 4\nf 2 3 4\n";
    TempDir dir;
    writeText(dir.file("whole.obj"), threeFaces + "f 3 1 4\n");
    writeText(dir.file("cut.obj"), threeFaces);
    ::testing::internal::CaptureStderr();
    auto whole = loadShellMesh(dir.file("whole.obj"));
    auto cut = loadShellMesh(dir.file("cut.obj"));
    std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(whole, nullptr) << err;
    EXPECT_EQ(whole->faceCount(), 4u);
    EXPECT_EQ(cut, nullptr);
    // The three sides of the missing face each belong to only one face, which accounts for the "3
    // edges" in the message.
    EXPECT_NE(err.find("cut.obj: shell mesh has holes (3 edges"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

} // namespace
} // namespace vx
