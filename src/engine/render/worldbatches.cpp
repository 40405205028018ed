/*
 * Collects the scene's meshes, spheres, proxies, lines and particles each frame and draws them
 * through Renderer in as few GL calls as it can. Mesh geometry is uploaded once per geometry
 * version into buffers held in geometries_, each stamped with the frame that last used it.
 * endFrame advances frame_ and drops entries left unused too long. Spheres and proxies that share
 * a shape and material go out as one instanced draw, with their matrices streamed into instances_.
 * Lines and particles become quads in reusable vectors, sent through Renderer::drawStream with
 * blending on and depth writes off.
 */
#include "engine/render/worldbatches.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/renderer.h"
#include "engine/render/shadersources.h"
#include "engine/scene/sphere.h"

// Sections:
//   1. Streamed vertices and the per-geometry buffers
//   2. Meshes and instanced drawing
//   3. Spheres and proxies, grouped by shape and material
//   4. Lines
//   5. Particles: fires and point clouds
//   6. The end of a frame: forgetting unused buffers

namespace vx {

// ---- 1. Streamed vertices and the per-geometry buffers --------------------------------------

namespace {

using StreamVertex = Renderer::StreamVertex;

// Value-initialisation zeroes every field, and the normal is set to +z. Streamed quads therefore
// all share one normal, and the colour travels with the vertex.
StreamVertex streamVertex(const glm::vec3& p, const glm::vec2& uv, const glm::vec4& c) {
    StreamVertex v{};
    v.position[0] = p.x;
    v.position[1] = p.y;
    v.position[2] = p.z;
    v.normal[2] = 1;
    v.uv[0] = uv.x;
    v.uv[1] = uv.y;
    v.colour[0] = c.r;
    v.colour[1] = c.g;
    v.colour[2] = c.b;
    v.colour[3] = c.a;
    return v;
}

// Two triangles a b c, a c d.
void pushQuad(std::vector<StreamVertex>& out, const StreamVertex& a, const StreamVertex& b,
              const StreamVertex& c, const StreamVertex& d) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
    out.push_back(a);
    out.push_back(c);
    out.push_back(d);
}

} // namespace

// Scratch vectors are cleared and refilled every frame, so their capacity carries over from one
// frame to the next.
struct WorldBatches::Vertices {
    std::vector<StreamVertex> lineGlow, linePlain, particles;
};

WorldBatches::WorldBatches(Renderer& renderer)
    : renderer_(renderer), vertices_(std::make_unique<Vertices>()) {
    // One buffer holds the instance matrices for whichever instanced draw runs, and each draw
    // refills it.
    instances_ = makeBuffer();
}

WorldBatches::~WorldBatches() = default;

WorldBatches::GeometryBuffers& WorldBatches::buffers(const MeshGeometry& g) {
    // operator[] creates an entry for an unseen geometry id. The lastUsed stamp is set even when
    // nothing is uploaded, which keeps endFrame from dropping the entry.
    GeometryBuffers& b = geometries_[g.id()];
    b.lastUsed = frame_;
    // The upload is reused while the geometry's version matches. Any change re-sends all of its
    // vertices.
    if (b.vao && b.version == g.version()) return b;
    if (!b.vao) {
        b.vao = makeVertexArray();
        b.vertices = makeBuffer();
        glBindVertexArray(b.vao.id());
        glBindBuffer(GL_ARRAY_BUFFER, b.vertices.id());
        const GLsizei stride = sizeof(GeometryVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              (void*)offsetof(GeometryVertex, position));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              (void*)offsetof(GeometryVertex, normal));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(GeometryVertex, uv));
        // Attribute 3 is the colour. With its array disabled, the shader reads the constant set by
        // glVertexAttrib4f at draw time.
        glDisableVertexAttribArray(3);
    }
    glBindVertexArray(b.vao.id());
    // The array buffer binding is not part of the vertex array's state. The buffer is bound again
    // before its data is replaced, and the attribute pointers set above keep referring to it.
    glBindBuffer(GL_ARRAY_BUFFER, b.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(GeometryVertex)),
                 g.vertices.data(), GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    b.count = static_cast<GLsizei>(g.vertices.size());
    b.version = g.version();
    return b;
}

// ---- 2. Meshes and instanced drawing --------------------------------------------------------

void WorldBatches::drawMesh(const Mesh& mesh, const glm::mat4& matrix) {
    if (!mesh.geometry || mesh.geometry->vertices.empty()) return;
    GeometryBuffers& b = buffers(*mesh.geometry);
    // Draws with the program Renderer last made current, so the mesh's material must already be
    // applied.
    renderer_.current_->set("uModel", matrix);
    glBindVertexArray(b.vao.id());
    // The colour is set to white, because geometry vertices carry no colour.
    glVertexAttrib4f(3, 1, 1, 1, 1);
    glDrawArrays(GL_TRIANGLES, 0, b.count);
    glBindVertexArray(0);
}

// count is vertices, or indices when indexed. first counts indices and becomes a byte offset into
// the element buffer bound in vao.
void WorldBatches::drawInstanced(GLuint vao, GLenum mode, GLsizei count, bool indexed,
                                 const std::vector<glm::mat4>& matrices, std::uint32_t first) {
    Shader& s = *renderer_.current_;
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(matrices.size() * sizeof(glm::mat4)),
                 matrices.data(), GL_STREAM_DRAW);
    // A mat4 fills four vec4 attributes, 4 to 7, one column each. Divisor 1 advances them once per
    // instance rather than once per vertex.
    for (int c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(4 + c);
        glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              (void*)(sizeof(glm::vec4) * c));
        glVertexAttribDivisor(4 + c, 1);
    }
    glVertexAttrib4f(3, 1, 1, 1, 1);
    s.set("uInstanced", 1);
    auto n = static_cast<GLsizei>(matrices.size());
    if (indexed)
        glDrawElementsInstanced(mode, count, GL_UNSIGNED_INT,
                                (void*)(first * sizeof(std::uint32_t)), n);
    else glDrawArraysInstanced(mode, 0, count, n);
    // uInstanced, the divisors and the instance arrays are turned back off. Otherwise a later
    // plain draw with this program or vertex array would read instance data instead of uModel.
    s.set("uInstanced", 0);
    for (int c = 0; c < 4; ++c) {
        glVertexAttribDivisor(4 + c, 0);
        glDisableVertexAttribArray(4 + c);
    }
    glBindVertexArray(0);
}

// ---- 3. Spheres and proxies -----------------------------------------------------------------

namespace {

// The radius on screen in pixels of a unit sphere placed by `m` (its radius in the scale).
float pixelRadius(const glm::mat4& m, const glm::vec3& eye, float focalPixels) {
    const float distance = glm::length(glm::vec3(m[3]) - eye);
    const float radius = glm::length(glm::vec3(m[0]));
    return distance > 1e-6f ? radius * focalPixels / distance : 1e9f;
}

} // namespace

WorldBatches::SphereShape WorldBatches::sphereDetail(int slices, int stacks, float pixelRadius) {
    // Past 24 pixels the full shape is kept, from 8 pixels it is halved, and below that it is
    // divided by 8. The floor of 6×4 applies only where the original is finer than that. Example:
    // 32×16 at 5 pixels gives 4×2, which is raised to 6×4.
    int divide = pixelRadius >= 24 ? 1 : pixelRadius >= 8 ? 2 : 8;
    return {std::max(slices / divide, std::min(slices, 6)), std::max(stacks / divide, std::min(stacks, 4))};
}

void WorldBatches::SphereGroups::add(const Sphere& sphere, const Material* material,
                                     const glm::mat4& matrix) {
    // Scaling by the radius puts the radius into the matrix, so pixelRadius reads it back as the
    // length of the first column.
    glm::mat4 m = glm::scale(matrix, glm::vec3(sphere.radius));
    SphereShape shape{sphere.slices, sphere.stacks};
    // The sky is seen from inside and always fills the view.
    if (!sphere.inward)
        shape = sphereDetail(sphere.slices, sphere.stacks, pixelRadius(m, eye, focalPixels));
    // Matching uses the material pointer, the reduced shape and the facing. Spheres of one
    // material at different on-screen sizes can therefore fall into different groups.
    for (Group& g : groups) {
        if (g.material == material && g.slices == shape.slices && g.stacks == shape.stacks &&
            g.inward == sphere.inward) {
            g.matrices.push_back(m);
            return;
        }
    }
    groups.push_back({material, shape.slices, shape.stacks, sphere.inward, {m}});
}

void WorldBatches::SphereGroups::reset() {
    // A group nothing used in the last frame goes; the others keep their storage.
    std::erase_if(groups, [](const Group& g) { return g.matrices.empty(); });
    for (Group& g : groups) g.matrices.clear();
}

void WorldBatches::drawSpheres(Scene& scene, const SphereGroups& spheres, bool inward) {
    glDepthMask(GL_TRUE);
    for (const auto& g : spheres.groups) {
        // Groups left over from an earlier frame are skipped while empty. Inward and outward
        // spheres are drawn by separate calls.
        if (g.matrices.empty() || g.inward != inward) continue;
        // drawSphere chooses the mesh and material and calls back for each index range it hands
        // over. Each range goes out as its own instanced draw of the group's matrices.
        renderer_.drawSphere(scene, g.material, g.slices, g.stacks, g.inward,
                             [&](Shader&, Renderer::MeshBuffers& mb, IndexRange part) {
                                 drawInstanced(mb.vao.id(), GL_TRIANGLES,
                                               static_cast<GLsizei>(part.count), true,
                                               g.matrices, part.first);
                             });
    }
}

void WorldBatches::drawProxies(Scene& scene, const Placed<Proxy>& proxies, const View& view) {
    // Masters in order of first appearance, each with the matrices of its proxies. A board
    // has a handful of masters, so a look along the list finds a proxy's group.
    std::size_t used = 0;
    for (const auto& [proxy, matrix] : proxies) {
        if (!proxy->master) continue;
        std::size_t g = 0;
        while (g < used && proxyGroups_[g].first != proxy->master) ++g;
        if (g == used) {
            if (used == proxyGroups_.size()) proxyGroups_.emplace_back();
            proxyGroups_[used].first = proxy->master;
            proxyGroups_[used].second.clear();
            ++used;
        }
        // Multiplying the proxy's world matrix by the master's local matrix places the master's
        // geometry where the proxy stands.
        proxyGroups_[g].second.push_back(matrix * proxy->master->localMatrix());
    }
    auto groups = std::span(proxyGroups_).first(used);
    glDepthMask(GL_TRUE);
    const float focalPixels = view.focalPixels();
    for (auto& [master, matrices] : groups) {
        if (auto* sphere = dynamic_cast<Sphere*>(master)) {
            const Material* material = scene.materials.find(sphere->material);
            dots_.clear();
            std::size_t kept = 0;
            // Partitions in place. Outward spheres smaller than dotPixels on screen move to dots_,
            // and the rest are compacted to the front of matrices in their original order.
            for (glm::mat4& m : matrices) {
                // The scale is written into the stored matrix. It cannot compound, because the
                // slot is cleared and refilled when it is claimed next frame.
                m = glm::scale(m, glm::vec3(sphere->radius));
                if (!sphere->inward && pixelRadius(m, view.eye, focalPixels) < dotPixels)
                    dots_.push_back(m);
                else
                    matrices[kept++] = m;
            }
            matrices.resize(kept);
            auto& mb = renderer_.sphereMesh(sphere->slices, sphere->stacks, sphere->inward);
            if (!matrices.empty()) {
                renderer_.applyMaterial(scene, material, false);
                drawInstanced(mb.vao.id(), GL_TRIANGLES, mb.count, true, matrices);
            }
            if (!dots_.empty()) {
                Shader& s = renderer_.applyMaterial(scene, material, false, shaders::Dot);
                s.set("uDotScale", focalPixels);
                glEnable(GL_PROGRAM_POINT_SIZE);
                // Each dot is a single point from vertex 0 of the mesh. The Dot shader places it
                // at the instance's translation and sizes it from uDotScale, the instance scale
                // and the distance.
                drawInstanced(mb.vao.id(), GL_POINTS, 1, false, dots_);
            }
        } else if (auto* mesh = dynamic_cast<Mesh*>(master)) {
            // A missing or empty geometry is skipped before buffers would create an entry for it.
            if (!mesh->geometry || mesh->geometry->vertices.empty()) continue;
            renderer_.applyMaterial(scene, scene.materials.find(mesh->material), false);
            GeometryBuffers& b = buffers(*mesh->geometry);
            drawInstanced(b.vao.id(), GL_TRIANGLES, b.count, false, matrices);
        }
    }
}

// ---- 4. Lines -------------------------------------------------------------------------------

void WorldBatches::drawLines(Scene& scene, const Placed<Lines>& lines, const View& view) {
    std::vector<StreamVertex>& glow = vertices_->lineGlow;
    std::vector<StreamVertex>& plain = vertices_->linePlain;
    glow.clear();
    plain.clear();
    // World length of one pixel at distance 1 from the eye.
    const float pixel = 2.0f / (view.projection[1][1] * static_cast<float>(view.height));
    for (const auto& [line, matrix] : lines) {
        const auto& pts = line->points;
        if (pts.size() < 2) continue;
        auto& out = line->additive ? glow : plain;
        glm::vec3 prev = glm::vec3(matrix * glm::vec4(pts[0].position, 1));
        for (std::size_t i = 1; i < pts.size(); ++i) {
            glm::vec3 next = glm::vec3(matrix * glm::vec4(pts[i].position, 1));
            glm::vec3 along = next - prev;
            // Each end's side vector is perpendicular both to the segment and to the line of sight
            // to that end, so the quad lies across the view.
            glm::vec3 sideA = glm::cross(along, prev - view.eye);
            glm::vec3 sideB = glm::cross(along, next - view.eye);
            float la = glm::length(sideA), lb = glm::length(sideB);
            // A zero-length segment, or one pointing straight at the eye, has no side and is
            // skipped. prev still advances past it.
            if (la > 1e-12f && lb > 1e-12f) {
                float half = 0.5f * line->lineWidth * pixel;
                // Multiplying by the distance to each end keeps the quad lineWidth pixels wide at
                // every depth along the segment.
                sideA *= half * glm::length(prev - view.eye) / la;
                sideB *= half * glm::length(next - view.eye) / lb;
                glm::vec4 ca = line->useLineColour ? line->lineColour : pts[i - 1].colour;
                glm::vec4 cb = line->useLineColour ? line->lineColour : pts[i].colour;
                pushQuad(out, streamVertex(prev - sideA, {0, 0}, ca),
                         streamVertex(next - sideB, {1, 0}, cb),
                         streamVertex(next + sideB, {1, 1}, cb),
                         streamVertex(prev + sideA, {0, 1}, ca));
            }
            prev = next;
        }
    }
    if (glow.empty() && plain.empty()) return;
    // The quads are already in world space, so the model matrix is the identity.
    renderer_.applyMaterial(scene, nullptr, false).set("uModel", glm::mat4(1.0f));
    // The translucent quads test depth but do not write it, so overlapping lines do not hide one
    // another. Culling is off because a quad's winding depends on which way the segment runs.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    renderer_.drawStream(plain, GL_TRIANGLES);
    // Plain lines blend over what lies behind them. Glow lines are drawn after them and add their
    // light.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    renderer_.drawStream(glow, GL_TRIANGLES);
    glDepthMask(GL_TRUE);
}

// ---- 5. Particles ---------------------------------------------------------------------------

GLuint WorldBatches::particleTexture() {
    if (particle_) return particle_.id();
    // A round spot, bright in the middle and clear at the rim.
    const int n = 32;
    std::vector<unsigned char> rgba(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Pixel centres are mapped to -1..1 and alpha falls as (1 - r)². At r = 0.5 that is
            // 0.25, stored as 63.
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = r >= 1 ? 0 : (1 - r) * (1 - r);
            unsigned char* p = &rgba[(y * n + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<unsigned char>(a * 255);
        }
    particle_ = makeTexture();
    glBindTexture(GL_TEXTURE_2D, particle_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, n, n, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps the clear rim from wrapping onto the opposite edge when sampled near 0 or 1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return particle_.id();
}

void WorldBatches::drawParticles(Scene& scene, const Placed<FireEffect>& fires,
                                 const Placed<PointCloud>& clouds, const View& view) {
    // For a view matrix without scale, its first two rows are the camera's right and up in world
    // space. Quads built from them face the camera.
    const glm::vec3 right(view.view[0][0], view.view[1][0], view.view[2][0]);
    const glm::vec3 up(view.view[0][1], view.view[1][1], view.view[2][1]);
    std::vector<StreamVertex>& out = vertices_->particles;
    out.clear();
    auto spot = [&](const glm::vec3& c, float half, const glm::vec4& colour) {
        glm::vec3 r = right * half, u = up * half;
        pushQuad(out, streamVertex(c - r - u, {0, 0}, colour), streamVertex(c + r - u, {1, 0}, colour),
                 streamVertex(c + r + u, {1, 1}, colour), streamVertex(c - r + u, {0, 1}, colour));
    };
    for (const auto& [fire, matrix] : fires) {
        FireManager* manager = fire->manager();
        if (!manager) continue;
        // The quad's half-size is half the manager's particle size, scaled by this fire's own
        // factor.
        float half = 0.5f * manager->settings.particleSize * fire->sizeFactor;
        for (const FireParticle& p : fire->particles) spot(p.position, half, manager->colourAt(p.age));
    }
    const float pixel = 2.0f / (view.projection[1][1] * static_cast<float>(view.height));
    for (const auto& [cloud, matrix] : clouds) {
        for (const LinePoint& p : cloud->points) {
            // Fully transparent points produce no quad.
            if (p.colour.a <= 0) continue;
            glm::vec3 c(matrix * glm::vec4(p.position, 1));
            // The half-size is pointSize pixels turned into world units at the point's distance,
            // as for lines, so each point keeps its pixel size on screen.
            spot(c, 0.5f * cloud->pointSize * pixel * glm::length(c - view.eye), p.colour);
        }
    }
    if (out.empty()) return;
    Shader& s = renderer_.applyMaterial(scene, nullptr, false, shaders::Textured);
    s.set("uModel", glm::mat4(1.0f));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, particleTexture());
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Additive blending makes overlapping spots brighten rather than hide one another, so their
    // drawing order does not matter.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    renderer_.drawStream(out, GL_TRIANGLES);
    glDepthMask(GL_TRUE);
}

// ---- 6. The end of a frame ------------------------------------------------------------------

void WorldBatches::endFrame() {
    // frame_ is advanced first, so an entry used during the frame just ended has an age of 1 here.
    // It is dropped once its age exceeds kFramesKeptUnused.
    ++frame_;
    std::erase_if(geometries_, [this](const auto& entry) {
        return frame_ - entry.second.lastUsed > kFramesKeptUnused;
    });
}

} // namespace vx
