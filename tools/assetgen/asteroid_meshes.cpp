/*
 * Generates the asteroid meshes. A unit icosphere is subdivided, then sculpt pushes each vertex
 * out or in along its direction with noise and craters, stretches the rock and scales it to a
 * radius derived from the game's scale for that mesh. to3ds then wraps the result in nested 3DS
 * chunks for writing. Both random sources are seeded from the asteroid's index, so the same index
 * gives the same rock on every run.
 */
#include "asteroid_meshes.h"

#include "asset_random.h"
#include "noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

namespace vx::assetgen {

namespace {

struct V {
    float x, y, z;
};
using Tri = std::array<uint16_t, 3>;

// Faces hold uint16_t indices into vertices, so a mesh can have at most 65536 vertices; level 2
// has 162.
struct Mesh {
    std::vector<V> vertices;
    std::vector<Tri> faces;
};

V normalised(V v) {
    float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}

// A unit icosphere: each of the twenty faces of an icosahedron split `levels` times.
Mesh icosphere(int levels) {
    // The golden ratio: the cyclic permutations of (±1, ±t, 0) are the twelve corners of an
    // icosahedron, which are then normalised onto the unit sphere.
    const float t = (1.0f + std::sqrt(5.0f)) / 2;
    Mesh m;
    for (V v : {V{-1, t, 0}, V{1, t, 0}, V{-1, -t, 0}, V{1, -t, 0}, V{0, -1, t}, V{0, 1, t},
                V{0, -1, -t}, V{0, 1, -t}, V{t, 0, -1}, V{t, 0, 1}, V{-t, 0, -1}, V{-t, 0, 1}})
        m.vertices.push_back(normalised(v));
    m.faces = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
               {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
               {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (int l = 0; l < levels; ++l) {
        // The map is keyed on the unordered pair of indices, so the edge shared by two faces gets
        // one midpoint and the mesh stays closed. It is rebuilt for each level because the indices
        // change between levels.
        std::map<std::pair<int, int>, uint16_t> midpoints;
        auto middle = [&](uint16_t a, uint16_t b) {
            auto key = std::make_pair(std::min(a, b), std::max(a, b));
            auto it = midpoints.find(key);
            if (it != midpoints.end())
                return it->second;
            V p = m.vertices[a], q = m.vertices[b];
            // The midpoint of a chord lies inside the sphere, so it is normalised back onto the
            // surface.
            m.vertices.push_back(normalised({(p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2}));
            uint16_t i = uint16_t(m.vertices.size() - 1);
            midpoints[key] = i;
            return i;
        };
        std::vector<Tri> finer;
        for (const Tri& f : m.faces) {
            // Each triangle becomes its three corner triangles plus the middle one, so there are
            // 20, then 80, then 320 faces at level 2.
            uint16_t a = middle(f[0], f[1]), b = middle(f[1], f[2]), c = middle(f[2], f[0]);
            finer.push_back({f[0], a, c});
            finer.push_back({f[1], b, a});
            finer.push_back({f[2], c, b});
            finer.push_back({a, b, c});
        }
        // The face list is replaced only after the loop, because the loop reads the old faces
        // while middle appends vertices.
        m.faces = finer;
    }
    return m;
}

// Lumpy rock: low-frequency bulges, fine roughness and a few craters, then stretched.
void sculpt(Mesh& m, int index, float radius) {
    AssetRandom rnd(500 + index);
    Noise noise(uint32_t(9000 + index * 7));
    struct Crater {
        V centre;
        float size, depth;
    };
    std::vector<Crater> craters;
    // below(5) yields 0 to 4, so each rock has between 3 and 7 craters.
    int count = 3 + rnd.below(5);
    for (int i = 0; i < count; ++i)
        craters.push_back({normalised({rnd.gauss(), rnd.gauss(), rnd.gauss()}),
                           rnd.range(0.25f, 0.55f), rnd.range(0.06f, 0.14f)});
    // x is stretched by 1 to 1.7 while y and z shrink, so every rock is elongated along x.
    V stretch{rnd.range(1.0f, 1.7f), rnd.range(0.7f, 1.0f), rnd.range(0.65f, 0.95f)};
    float lump = rnd.range(0.18f, 0.32f);
    for (V& v : m.vertices) {
        float h = 1 + lump * noise.fbm(v.x * 1.3f, v.y * 1.3f, v.z * 1.3f, 3) +
                  0.05f * noise.fbm(v.x * 6, v.y * 6, v.z * 6, 3);
        for (const Crater& c : craters) {
            // The vertices are still unit vectors here, so the dot product is the cosine of the
            // angle to the crater centre; the clamp keeps acos defined when rounding pushes the
            // dot product just past ±1.
            float d = std::acos(
                std::clamp(v.x * c.centre.x + v.y * c.centre.y + v.z * c.centre.z, -1.0f, 1.0f));
            // A bowl inside the crater is deepest at its centre, and a raised rim lies between 1
            // and 1.4 sizes and falls linearly to zero. With depth 0.1, t = 0.5 lowers h by 0.075
            // and t = 1.2 raises it by 0.0175.
            float t = d / c.size;
            if (t < 1)
                h -= c.depth * (1 - t * t);
            else if (t < 1.4f)
                h += c.depth * 0.35f * (1 - (t - 1) / 0.4f);
        }
        // Radial displacement by h comes first, then the per-axis stretch and the overall radius.
        v = {v.x * h * stretch.x * radius, v.y * h * stretch.y * radius,
             v.z * h * stretch.z * radius};
    }
}

// Binary 3DS writer: each chunk is a 16-bit id and a 32-bit length that counts its header.
class Chunk {
  public:
    // The payload builds up in data_ and the 6-byte header is only prepended by bytes(). child
    // copies those bytes, so a child must be finished before it is added, because later writes to
    // it are lost.
    explicit Chunk(uint16_t id) : id_(id) {}
    void u16(uint16_t v) { raw(&v, 2); }
    void u32(uint32_t v) { raw(&v, 4); }
    void f32(float v) { raw(&v, 4); }
    // The terminating null is written as well.
    void text(const char* s) { raw(s, std::char_traits<char>::length(s) + 1); }
    void child(const Chunk& c) {
        std::vector<uint8_t> b = c.bytes();
        data_.insert(data_.end(), b.begin(), b.end());
    }
    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> out;
        // The length counts the 2-byte id and the 4-byte length as well as the payload.
        uint32_t len = uint32_t(data_.size() + 6);
        // the format is little-endian, as is every machine the game targets
        out.insert(out.end(), reinterpret_cast<const uint8_t*>(&id_),
                   reinterpret_cast<const uint8_t*>(&id_) + 2);
        out.insert(out.end(), reinterpret_cast<const uint8_t*>(&len),
                   reinterpret_cast<const uint8_t*>(&len) + 4);
        out.insert(out.end(), data_.begin(), data_.end());
        return out;
    }

  private:
    void raw(const void* p, size_t n) {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        data_.insert(data_.end(), b, b + n);
    }
    uint16_t id_;
    std::vector<uint8_t> data_;
};

std::vector<uint8_t> to3ds(const Mesh& m, const char* name) {
    Chunk vertices(0x4110);
    vertices.u16(uint16_t(m.vertices.size()));
    for (const V& v : m.vertices)
        vertices.f32(v.x), vertices.f32(v.y), vertices.f32(v.z);
    // One u32 per face, each with bit 1 set, so every face is in the same group.
    Chunk smoothing(0x4150); // one smoothing group: the rock is shaded smooth
    for (size_t i = 0; i < m.faces.size(); ++i)
        smoothing.u32(1);
    Chunk faces(0x4120);
    faces.u16(uint16_t(m.faces.size()));
    for (const Tri& f : m.faces)
        faces.u16(f[0]), faces.u16(f[1]), faces.u16(f[2]), faces.u16(0x7);
    // The smoothing chunk nests inside the face chunk and is already complete here.
    faces.child(smoothing);
    // Four rows of three: row == col puts 1 on the diagonal of the 3×3 rotation part, and the
    // fourth row, the translation, is all zeros.
    Chunk matrix(0x4160); // identity placement of the mesh
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            matrix.f32(row == col ? 1.0f : 0.0f);
    // The chunks are built from the innermost outward because child copies bytes: main holds
    // version and editor, editor holds meshVersion and object, object holds trimesh, and trimesh
    // holds vertices, matrix and faces.
    Chunk trimesh(0x4100);
    trimesh.child(vertices);
    trimesh.child(matrix);
    trimesh.child(faces);
    Chunk object(0x4000);
    object.text(name);
    object.child(trimesh);
    Chunk meshVersion(0x3D3E);
    meshVersion.u32(3);
    Chunk editor(0x3D3D);
    editor.child(meshVersion);
    editor.child(object);
    Chunk version(0x0002);
    version.u32(3);
    Chunk main(0x4D4D);
    main.child(version);
    main.child(editor);
    return main.bytes();
}

} // namespace

// The radius is 60 / scale / 1.1; mesh index 1, with scale 0.4, is sculpted at about 136.4, while
// index 0, with scale 30, is sculpted at about 1.82.
bool writeAsteroid(const std::string& dir, int index) {
    // 320 faces: a rock is a few pixels across, and hundreds are drawn every frame.
    Mesh m = icosphere(2);
    // the mean radius after sculpting is about 1.1 × the unit sphere's
    sculpt(m, index, 60.0f / kAsteroidGameScales[index] / 1.1f);
    std::string name = "asteroid" + std::to_string(index + 1);
    std::vector<uint8_t> bytes = to3ds(m, name.c_str());
    // The meshes/asteroids folder must already exist, otherwise fopen fails and the function
    // returns false.
    FILE* f = std::fopen((dir + "/meshes/asteroids/" + name + ".3ds").c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose is the left operand, so the file is closed even when the write came up short.
    return std::fclose(f) == 0 && ok;
}

} // namespace vx::assetgen
