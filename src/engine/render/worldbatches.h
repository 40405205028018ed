#pragma once
// The renderer's many-object draws: proxies instanced per master, meshes from a geometry
// cache, every line as screen-facing quads in one batch (a core profile has no wide lines),
// and fire particles and point clouds as soft camera-facing squares.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/glresources.h"
#include "engine/scene/firemanager.h"
#include "engine/scene/lines.h"
#include "engine/scene/mesh.h"
#include "engine/scene/pointcloud.h"
#include "engine/scene/proxy.h"
#include "engine/scene/scene.h"
#include "engine/scene/sphere.h"

namespace vx {

class Renderer;

class WorldBatches {
public:
    explicit WorldBatches(Renderer& renderer);
    ~WorldBatches();

    template <class T> using Placed = std::vector<std::pair<T*, glm::mat4>>;
    struct View {
        glm::mat4 view{1.0f};
        glm::mat4 projection{1.0f};
        glm::vec3 eye{0.0f};
        int height = 600;
        // Pixels covered by one world unit at distance 1 from the eye.
        float focalPixels() const { return projection[1][1] * static_cast<float>(height) * 0.5f; }
    };

    // Spheres gathered by material and drawn shape, each with its matrices (radius included).
    // A sphere a few pixels wide is drawn with fewer faces: the software rasteriser's cost is
    // in its triangles, and at that size the outline is the same.
    struct SphereGroups {
        glm::vec3 eye{0.0f};
        // Pixels covered by one world unit at distance 1.
        float focalPixels = 1000;
        struct Group {
            const Material* material;
            int slices, stacks;
            bool inward;
            std::vector<glm::mat4> matrices;
        };
        // Groups stay from frame to frame, emptied; an empty one draws nothing.
        std::vector<Group> groups;
        void add(const Sphere& sphere, const Material* material, const glm::mat4& matrix);
        void reset();
    };
    struct SphereShape {
        int slices, stacks;
    };
    // The faces to draw a sphere of that many slices and stacks with, for its radius on
    // screen in pixels: all of them from 24 pixels up, half below, an eighth below 8, never
    // fewer than 6 slices and 4 stacks unless the sphere itself has fewer. Below 8 pixels the
    // outline of 6 x 4 faces is within a pixel of a circle, and each face the rasteriser sets
    // up costs it as much as the pixels it shades.
    static SphereShape sphereDetail(int slices, int stacks, float pixelRadius);
    // Draws the groups seen from inside (the backdrop) or those seen from outside.
    void drawSpheres(Scene& scene, const SphereGroups& spheres, bool inward);
    // Draws a mesh's triangles with the material already applied.
    void drawMesh(const Mesh& mesh, const glm::mat4& matrix);
    // Proxies of a sphere seen less than dotPixels in radius are drawn as lit dots, one point
    // each: at that size a few faces show no shape, and the rasteriser pays for each face.
    void drawProxies(Scene& scene, const Placed<Proxy>& proxies, const View& view);
    static constexpr float dotPixels = 2.0f;
    void drawLines(Scene& scene, const Placed<Lines>& lines, const View& view);
    void drawParticles(Scene& scene, const Placed<FireEffect>& fires, const Placed<PointCloud>& clouds,
                       const View& view);
    // Forgets the buffers of geometries not drawn for a while.
    void endFrame();

private:
    struct GeometryBuffers {
        GlVertexArray vao;
        GlBuffer vertices;
        GLsizei count = 0;
        std::uint32_t version = 0;
        long lastUsed = 0;
    };
    GeometryBuffers& buffers(const MeshGeometry& g);
    // `first` is the first index drawn when indexed.
    void drawInstanced(GLuint vao, GLenum mode, GLsizei count, bool indexed,
                       const std::vector<glm::mat4>& matrices, std::uint32_t first = 0);
    GLuint particleTexture();

    Renderer& renderer_;
    std::unordered_map<std::uint64_t, GeometryBuffers> geometries_;
    // A geometry not drawn for this many frames (two seconds at sixty) gives its buffers back.
    static constexpr long kFramesKeptUnused = 120;
    // The proxies' masters in order of first appearance in the frame, each with its matrices;
    // the first usedProxyGroups_ are this frame's, the rest kept for their storage.
    std::vector<std::pair<Node*, std::vector<glm::mat4>>> proxyGroups_;
    // The matrices of this frame's proxies drawn as dots, in storage kept from frame to frame.
    std::vector<glm::mat4> dots_;
    // The vertices of the lines and particles, refilled each frame in the same storage.
    struct Vertices;
    std::unique_ptr<Vertices> vertices_;
    GlBuffer instances_;
    GlTexture particle_;
    long frame_ = 0;
};

} // namespace vx
