/*
 * Turns a scene into a frame on the current OpenGL context. collect walks the visible tree into a
 * reused Frame, sorting world objects into opaque and blended lists, gathering lines, proxies,
 * fires and point clouds for batched drawing, and keeping overlay nodes in tree order. render must
 * follow collect: it uses collect's size and lists, prepares the drawing target, clears it, draws
 * the world and then the overlay, and finally blits any framebuffer target to the window. The
 * overlay is either drawn straight or laid over the world from the OverlayLayer picture.
 * drawIfChanged signs everything the picture depends on and skips a frame whose signature matches
 * the one last shown.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <malloc.h>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "core/utf8.h"
#include "engine/gui/control.h"
#include "engine/render/shadersources.h"
#include "engine/render/framesignature.h"
#include "engine/render/spheremesh.h"
#include "engine/render/worldbatches.h"
#include "engine/scene/hudsprite.h"
#include "engine/scene/hudtext.h"
#include "engine/scene/lines.h"
#include "engine/scene/nodevisitor.h"
#include "engine/scene/omnilight.h"
#include "engine/scene/sphere.h"
#include "engine/scene/sprite.h"
#include "engine/scene/firemanager.h"
#include "engine/scene/mesh.h"
#include "engine/scene/pointcloud.h"
#include "engine/scene/proxy.h"

// Sections:
//   1. Collecting a frame: the visitor that sorts the visible tree into the frame's lists
//   2. Start-up and the drawing target: anti-aliasing and the multisample framebuffer
//   3. Spheres, programs and materials; streamed vertices
//   4. The world: opaque objects, then blended ones from far to near
//   5. The overlay: texts, sprites and controls in window pixels
//   6. A whole frame, drawn always or only when it changed, reading it back, the font atlases
//   7. The frame's signature: all that its picture depends on

namespace vx {

// ---- 1. Collecting a frame ----------------------------------------------------------------

namespace {

// Unlit and white. It stands in for a material name the library does not know, and for a null
// material passed to applyMaterial.
Material plainMaterial() {
    Material m;
    m.lit = false;
    m.diffuse = {1, 1, 1, 1};
    return m;
}

// Built once, on first use. Item lists store its address, and drawSprites compares materials by
// address, so it must stay at one place across frames.
const Material& defaultMaterial() {
    static const Material m = plainMaterial();
    return m;
}

// Walks the visible tree and sorts what it meets into the lists of one frame.
class Collector : public NodeVisitor {
  public:
    // matrix is the world matrix at the node. distance runs from the eye to the matrix's
    // translation and is used only to sort blended items from far to near.
    struct WorldItem {
        Node* node;
        glm::mat4 matrix;
        const Material* material;
        float distance;
    };
    std::vector<WorldItem> opaque, blended;
    std::vector<std::pair<Node*, glm::mat4>> overlay;
    // The first OmniLight met in tree order; any later light is ignored.
    OmniLight* light = nullptr;
    glm::mat4 lightMatrix{1.0f};
    glm::vec3 eye{0.0f};
    // Set by collect before walk; addWorld dereferences it without a check.
    const MaterialLibrary* library = nullptr;

    // Empties the lists for the next frame, keeping their storage.
    void reset() {
        opaque.clear();
        blended.clear();
        overlay.clear();
        lines.clear();
        proxies.clear();
        fires.clear();
        clouds.clear();
        light = nullptr;
        lightMatrix = glm::mat4(1.0f);
        eye = glm::vec3(0.0f);
        library = nullptr;
    }

    // Walks in pre-order, so the overlay list ends up in tree order, which is its drawing order. A
    // hidden node hides its whole subtree. current_ is overwritten while the children are walked,
    // so the node's own matrix is copied to `mine` first, and every child gets its parent's matrix
    // and not its previous sibling's.
    void walk(Node& node, const glm::mat4& parent) {
        if (!node.visible)
            return;
        // Example: a parent at translation (5,0,0) with a child whose local translation is (1,0,0)
        // places the child at (6,0,0).
        current_ = parent * node.localMatrix();
        glm::mat4 mine = current_;
        node.accept(*this);
        for (auto& c : node.children())
            walk(*c, mine);
    }

    void visit(OmniLight& n) override {
        // Only the first light is kept. Later visits leave light and lightMatrix alone.
        if (!light) {
            light = &n;
            lightMatrix = current_;
        }
    }
    void visit(Sphere& n) override { addWorld(n, n.material); }
    void visit(Sprite& n) override { addWorld(n, n.material); }
    // Lines, proxies, fires and points are drawn in batches after their lists are complete.
    void visit(Lines& n) override { lines.emplace_back(&n, current_); }
    void visit(Proxy& n) override { proxies.emplace_back(&n, current_); }
    void visit(FireEffect& n) override { fires.emplace_back(&n, current_); }
    void visit(PointCloud& n) override { clouds.emplace_back(&n, current_); }
    void visit(Mesh& n) override { addWorld(n, n.material); }
    WorldBatches::Placed<Lines> lines;
    WorldBatches::Placed<Proxy> proxies;
    WorldBatches::Placed<FireEffect> fires;
    WorldBatches::Placed<PointCloud> clouds;
    void visit(HudSprite& n) override { overlay.emplace_back(&n, current_); }
    void visit(HudText& n) override { overlay.emplace_back(&n, current_); }
    // In-scene controls are plain nodes to the scene; they join the 2D layer in tree order.
    void visit(Node& n) override {
        if (dynamic_cast<GuiControl*>(&n)) overlay.emplace_back(&n, current_);
    }

  private:
    // An unknown name falls back to the default material. The material's blending alone decides
    // whether the item joins the opaque or the blended list.
    void addWorld(Node& n, const std::string& materialName) {
        const Material* m = library->find(materialName);
        if (!m)
            m = &defaultMaterial();
        blendedOrOpaque(n, m, m->blending != Blending::Opaque);
    }
    void blendedOrOpaque(Node& n, const Material* m, bool isBlended) {
        // The translation column of the world matrix is the node's origin. eye must already be
        // set, and collect sets it before walk.
        glm::vec3 centre(current_[3]);
        WorldItem item{&n, current_, m, glm::length(centre - eye)};
        (isBlended ? blended : opaque).push_back(item);
    }
    // The world matrix of the node being visited.
    glm::mat4 current_{1.0f};
};

} // namespace

// The lists of one frame. The renderer keeps one and empties it before each frame: made
// afresh, their blocks of every size churned through the heap sixty times a second and left
// it fragmented, so a long session's resident memory kept growing.
struct Renderer::Frame {
    Collector collector;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    std::vector<Collector::WorldItem> others;
    WorldBatches::SphereGroups spheres;
    std::vector<StreamVertex> verts;
    // Clears the vectors but keeps their capacity, as the comment above Frame requires.
    void reset() {
        collector.reset();
        view = projection = glm::mat4(1.0f);
        others.clear();
        spheres.reset();
        verts.clear();
    }
};

// ---- 2. Start-up and the drawing target -----------------------------------------------------

int Renderer::samplesForMode(int mode) {
    // Older stored values and the current enum values map to the same sample counts. Any other
    // value, including the no-antialiasing mode, means no multisampling.
    switch (mode) {
    case kOldTwoSamplesMode:
    case static_cast<int>(AntiAliasing::twoSamples):
        return 2;
    case kOldFourSamplesMode:
    case static_cast<int>(AntiAliasing::fourSamples):
        return 4;
    // The driver's default on a plain window is no multisampling.
    default:
        return 0;
    }
}

// The thresholds are 64 MiB for mmap and 256 MiB for trimming. A version of 33 from epoxy means
// OpenGL 3.3. useProgram(0) compiles the base program up front. The streamed vertex array takes
// position, normal, uv and colour at locations 0 to 3; sphere meshes use the same locations for
// the first three.
Renderer::Renderer() {
    // The software rasteriser allocates and frees large buffers on every draw; served by mmap
    // each time, that costs page faults on every frame. Keep them in the heap instead.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    if (epoxy_gl_version() < 33)
        throw std::runtime_error("OpenGL 3.3 is not available");
    useProgram(0);
    streamVao_ = makeVertexArray();
    streamVbo_ = makeBuffer();
    glBindVertexArray(streamVao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_.id());
    const GLsizei stride = sizeof(StreamVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          (void*)offsetof(StreamVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(StreamVertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(StreamVertex, uv));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(StreamVertex, colour));
    glBindVertexArray(0);
    // Made last. It keeps a reference to this renderer and may use the state set up above.
    batches_ = std::make_unique<WorldBatches>(*this);
}

Renderer::~Renderer() = default;

// Takes effect at the next prepareTarget, which remakes the framebuffer when the sample count
// differs.
void Renderer::setAntiAliasing(int mode) {
    mode_ = mode;
}

// Turning the picture off frees its memory at once; render also releases the picture on every
// frame while it is off.
void Renderer::setOverlayPicture(bool kept) {
    layerKept_ = kept;
    if (!kept)
        layer_.release();
}

// Draws straight to the window only when there is no multisampling and the frame need not be kept.
// When the frame is kept with no samples, a framebuffer is still made, with single-sample storage,
// so that later partial frames can draw over it. The buffers are remade only when the size or
// sample count changes.
void Renderer::prepareTarget(int width, int height, bool keep) {
    const int samples = samplesForMode(mode_);
    if (samples == 0 && !keep) {
        frameFbo_.reset();
        frameColour_.reset();
        frameDepth_.reset();
        fboSamples_ = 0;
        target_ = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    // The fbo fields are updated only after the framebuffer proves complete. A failed attempt
    // resets frameFbo_, so the next frame tries again.
    if (!frameFbo_ || fboWidth_ != width || fboHeight_ != height || fboSamples_ != samples) {
        frameFbo_ = makeFramebuffer();
        frameColour_ = makeRenderbuffer();
        frameDepth_ = makeRenderbuffer();
        glBindRenderbuffer(GL_RENDERBUFFER, frameColour_.id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, frameDepth_.id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width,
                                         height);
        glBindFramebuffer(GL_FRAMEBUFFER, frameFbo_.id());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  frameColour_.id());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  frameDepth_.id());
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Drawn straight into the window the picture is still right: without multisampling
            // only rougher, and without a kept frame drawn whole every time.
            frameFbo_.reset();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            fboSamples_ = 0;
            target_ = 0;
            return;
        }
        fboWidth_ = width;
        fboHeight_ = height;
        fboSamples_ = samples;
    }
    // Left bound for the rest of render, so the world and overlay are drawn into it.
    target_ = frameFbo_.id();
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
}

// ---- 3. Spheres, programs and materials ------------------------------------------------------

Renderer::MeshBuffers& Renderer::sphereMesh(int slices, int stacks, bool inward) {
    // One mesh per (slices, stacks, inward), built on first request and kept in spheres_. Later
    // calls reuse its buffers.
    auto key = std::make_tuple(slices, stacks, inward);
    auto it = spheres_.find(key);
    if (it != spheres_.end())
        return it->second;
    SphereMeshData data = buildSphereMesh(slices, stacks, inward);
    MeshBuffers& mb = spheres_[key];
    mb.vao = makeVertexArray();
    mb.vertices = makeBuffer();
    mb.indices = makeBuffer();
    glBindVertexArray(mb.vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, mb.vertices.id());
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mb.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, uv));
    // There is no per-vertex colour. Location 3 takes the current generic value, which drawWorld
    // sets to white before each sphere draw.
    glDisableVertexAttribArray(3);
    glBindVertexArray(0);
    mb.count = static_cast<GLsizei>(data.indices.size());
    return mb;
}

// The callback gets the program, the buffers and an index range; the caller sets the model matrix
// and issues the draw. Without flat poles a single draw covers every index. With them, the band,
// the caps and the fading rings each get their own program, and empty ranges are skipped.
void Renderer::drawSphere(const Scene& scene, const Material* material, int slices, int stacks,
                          bool inward, const SphereDraw& draw) {
    MeshBuffers& mb = sphereMesh(slices, stacks, inward);
    if (!material || !material->flatPoles) {
        draw(applyMaterial(scene, material, false), mb,
             {0, static_cast<std::uint32_t>(mb.count)});
        return;
    }
    // One texture read a pixel almost everywhere; two only in the rings where the layers meet.
    const SphereZones zones = sphereZones(slices, stacks);
    if (zones.band.count > 0)
        draw(applyMaterial(scene, material, false), mb, zones.band);
    Shader& caps = applyMaterial(scene, material, false, shaders::Flat);
    for (IndexRange cap : zones.caps)
        if (cap.count > 0)
            draw(caps, mb, cap);
    Shader& rings = applyMaterial(scene, material, false, shaders::FlatFade);
    // Set after applyMaterial, because useProgram has just bound this program.
    rings.set("uFade", glm::vec2(zones.fadeFrom, zones.fadeTo));
    for (IndexRange ring : zones.rings)
        if (ring.count > 0)
            draw(rings, mb, ring);
}

// Programs are keyed by their feature bits. Each is compiled on first use, with a #define for
// every set bit put ahead of both stages. Binding is skipped when the program is already current.
// Pass uniforms are uploaded at most once per program per pass. Example: beginPass raises the
// serial to 7; the first useProgram(Lit) in that pass uploads them, and a second call skips it.
Shader& Renderer::useProgram(unsigned features) {
    Program& p = programs_[features];
    if (!p.shader) {
        std::string defines = "#version 330 core\n";
        const std::pair<unsigned, const char*> names[] = {
            {shaders::Lit, "LIT"},
            {shaders::Light, "LIGHT"},
            {shaders::Textured, "TEXTURED"},
            {shaders::Replace, "REPLACE"},
            {shaders::AlphaFromIntensity, "ALPHA_FROM_INTENSITY"},
            {shaders::Glyph, "GLYPH"},
            {shaders::Fog, "FOG"},
            {shaders::Flat, "FLAT"},
            {shaders::FlatFade, "FLAT_FADE"},
            {shaders::Solid, "SOLID"},
            {shaders::Dot, "DOT"}};
        for (auto [bit, name] : names)
            if (features & bit)
                defines += std::string("#define ") + name + "\n";
        p.shader = std::make_unique<Shader>(defines + shaders::vertex, defines + shaders::fragment);
        // Bound before its sampler is set to texture unit 0, where applyMaterial, drawText and
        // composeLayer bind their textures.
        p.shader->use();
        p.shader->set("uTexture", 0);
    }
    Shader& s = *p.shader;
    if (current_ != &s)
        s.use();
    current_ = &s;
    if (p.pass != passSerial_) {
        p.pass = passSerial_;
        s.set("uView", pass_.view);
        s.set("uProjection", pass_.projection);
        s.set("uEye", pass_.eye);
        s.set("uFogStart", pass_.fog.start);
        s.set("uFogEnd", pass_.fog.end);
        s.set("uFogColour", pass_.fog.colour);
        s.set("uLightPosition", pass_.lightPosition);
        s.set("uLightAmbient", pass_.lightAmbient);
        s.set("uLightDiffuse", pass_.lightDiffuse);
        s.set("uAttenuation", pass_.attenuation);
    }
    return s;
}

// The new serial marks every program's pass uniforms as stale. useProgram uploads them to each
// program when it is next used.
void Renderer::beginPass(const PassUniforms& pass) {
    pass_ = pass;
    ++passSerial_;
}

// Lighting and fog are chosen only for lit materials outside the overlay. A material with a
// texture binds it to unit 0. Blending and face culling follow the material, and the overlay never
// culls. The shader is returned so the caller can set uModel and any uniform of its own.
Shader& Renderer::applyMaterial(const Scene& scene, const Material* m, bool overlay,
                                unsigned extra) {
    const Material& mat = m ? *m : defaultMaterial();
    GLuint tex = textures_.texture(scene.materials, mat);
    unsigned features = extra;
    if (mat.lit && !overlay) {
        features |= shaders::Lit;
        if (pass_.light)
            features |= shaders::Light;
        if (pass_.fog.enabled)
            features |= shaders::Fog;
    }
    if (tex) {
        features |= shaders::Textured;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, tex);
    }
    if (mat.textureMode == TextureMode::Replace)
        features |= shaders::Replace;
    if (mat.alphaFromIntensity)
        features |= shaders::AlphaFromIntensity;
    // Only while the overlay's picture is being drawn does an opaque material get the Solid
    // variant; drawLayer sets intoLayer_ around that drawing. Drawn straight, the same material
    // keeps its usual program.
    if (intoLayer_ && mat.blending == Blending::Opaque)
        features |= shaders::Solid;
    Shader& s = useProgram(features);
    s.set("uTextureScale", mat.textureScale);
    s.set("uAmbient", mat.ambient);
    s.set("uDiffuse", mat.diffuse);
    s.set("uEmission", mat.emission);
    setBlending(mat.blending);
    if (mat.bothFaces || overlay)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    return s;
}

// Transparency accumulates coverage as in "over": two 50% layers leave alpha 0.5, then 0.5 + 0.5 ×
// 0.5 = 0.75. Additive keeps the destination's alpha, so added light adds no coverage. Opaque
// writes alpha unchanged.
void Renderer::setBlending(Blending blending) {
    // The colour as usual; the coverage kept as well, which the overlay's picture needs in
    // order to be laid over the world later with (1, 1 - alpha). The window ignores it, and one
    // blending for both keeps the rasteriser from compiling every program twice.
    switch (blending) {
    case Blending::Opaque:
        glDisable(GL_BLEND);
        break;
    case Blending::Transparency:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blending::Additive:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    }
}

// Re-specifies the buffer's whole storage on each call. The positions must already be in the space
// that the current uModel and projection expect. An empty list binds and draws nothing.
void Renderer::drawStream(const std::vector<StreamVertex>& v, GLenum primitive) {
    if (v.empty())
        return;
    glBindVertexArray(streamVao_.id());
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(StreamVertex)),
                 v.data(), GL_STREAM_DRAW);
    glDrawArrays(primitive, 0, static_cast<GLsizei>(v.size()));
    glBindVertexArray(0);
}

namespace {

// Corners are given in order around the quad and become triangles 0-1-2 and 0-2-3. The normal is
// always (0,0,1); v{} zeroes the other components.
void quad(std::vector<Renderer::StreamVertex>& out, const glm::vec3 corners[4],
          const glm::vec2 uvs[4], const glm::vec4& colour) {
    static const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) {
        Renderer::StreamVertex v{};
        v.position[0] = corners[i].x;
        v.position[1] = corners[i].y;
        v.position[2] = corners[i].z;
        v.normal[2] = 1;
        v.uv[0] = uvs[i].x;
        v.uv[1] = uvs[i].y;
        v.colour[0] = colour.r;
        v.colour[1] = colour.g;
        v.colour[2] = colour.b;
        v.colour[3] = colour.a;
        out.push_back(v);
    }
}

} // namespace

// ---- 4. The world ---------------------------------------------------------------------------

void Renderer::drawWorld(Scene& scene, Frame& frame) {
    // For a view matrix without scale, its rows are the camera's right and up axes in world space;
    // sprites are built on them so they face the camera.
    Collector& c = frame.collector;
    const glm::vec3 right(frame.view[0][0], frame.view[1][0], frame.view[2][0]);
    const glm::vec3 up(frame.view[0][1], frame.view[1][1], frame.view[2][1]);
    // Far to near by distance. std::sort is not stable, so items at equal distance may come in
    // either order.
    std::sort(c.blended.begin(), c.blended.end(),
              [](const auto& a, const auto& b) { return a.distance > b.distance; });

    // Blended items write no depth, so blended items drawn later still show through them. Kinds
    // other than spheres and meshes draw nothing here; sprites never reach this lambda.
    auto drawItem = [&](Collector::WorldItem& item, bool blended) {
        glDepthMask(blended ? GL_FALSE : GL_TRUE);
        if (auto* sphere = dynamic_cast<Sphere*>(item.node)) {
            // Unit sphere meshes are scaled by the radius inside the model matrix.
            const glm::mat4 model = glm::scale(item.matrix, glm::vec3(sphere->radius));
            drawSphere(scene, item.material, sphere->slices, sphere->stacks, sphere->inward,
                       [&](Shader& s, MeshBuffers& mb, IndexRange part) {
                           s.set("uModel", model);
                           glBindVertexArray(mb.vao.id());
                           glVertexAttrib4f(3, 1, 1, 1, 1);
                           glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.count),
                                          GL_UNSIGNED_INT,
                                          (void*)(part.first * sizeof(std::uint32_t)));
                           glBindVertexArray(0);
                       });
        } else if (auto* mesh = dynamic_cast<Mesh*>(item.node)) {
            applyMaterial(scene, item.material, false);
            batches_->drawMesh(*mesh, item.matrix);
        }
    };
    // Sprites of one material that follow each other in drawing order go in one draw.
    auto drawSprites = [&](std::vector<Collector::WorldItem>& items, std::size_t first,
                           bool blended) {
        auto* head = static_cast<Sprite*>(items[first].node);
        Shader& s = applyMaterial(scene, items[first].material, false);
        glDepthMask((blended || !head->depthWrite) ? GL_FALSE : GL_TRUE);
        glDisable(GL_CULL_FACE);
        s.set("uModel", glm::mat4(1.0f));
        std::vector<StreamVertex>& verts = frame.verts;
        verts.clear();
        std::size_t i = first;
        for (; i < items.size(); ++i) {
            auto* sprite = dynamic_cast<Sprite*>(items[i].node);
            if (!sprite || items[i].material != items[first].material ||
                sprite->depthWrite != head->depthWrite)
                break;
            const glm::mat4& m = items[i].matrix;
            glm::vec3 centre(m[3]);
            // The length of the matrix's first column gives the sprite's scale, taken from its x
            // axis alone.
            float scale = glm::length(glm::vec3(m[0]));
            float a = glm::radians(sprite->spin);
            // Example: with spin 90, r runs along up by half the width and u along -right by half
            // the height.
            glm::vec3 r = (std::cos(a) * right + std::sin(a) * up) * (sprite->width * 0.5f * scale);
            glm::vec3 u =
                (-std::sin(a) * right + std::cos(a) * up) * (sprite->height * 0.5f * scale);
            glm::vec3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
            static const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            quad(verts, corners, uvs, glm::vec4(1));
        }
        drawStream(verts, GL_TRIANGLES);
        return i;
    };
    auto drawList = [&](std::vector<Collector::WorldItem>& items, bool blended) {
        for (std::size_t i = 0; i < items.size();) {
            if (dynamic_cast<Sprite*>(items[i].node)) {
                i = drawSprites(items, i, blended);
            } else {
                drawItem(items[i], blended);
                ++i;
            }
        }
    };
    // focalPixels depends on the window height stored by collect.
    WorldBatches::View view{frame.view, frame.projection, c.eye, height_};
    // Opaque spheres of one material and shape go in one instanced draw: a software
    // rasteriser pays for every draw, and a board has a hundred planets.
    std::vector<Collector::WorldItem>& others = frame.others;
    WorldBatches::SphereGroups& spheres = frame.spheres;
    spheres.eye = c.eye;
    spheres.focalPixels = view.focalPixels();
    // Only opaque spheres are grouped. Blended spheres stay in the sorted list, so their
    // far-to-near order holds.
    for (auto& item : c.opaque) {
        if (auto* sphere = dynamic_cast<Sphere*>(item.node))
            spheres.add(*sphere, item.material, item.matrix);
        else
            others.push_back(item);
    }
    // The inward spheres of the backdrop come first, then the other opaque spheres, the remaining
    // opaque items, proxies, blended items from far to near, lines and particles.
    drawBackdrop(scene, frame);
    batches_->drawSpheres(scene, spheres, false);
    drawList(others, false);
    batches_->drawProxies(scene, c.proxies, view);
    drawList(c.blended, true);
    batches_->drawLines(scene, c.lines, view);
    batches_->drawParticles(scene, c.fires, c.clouds, view);
    // Blended items leave depth writes off. glClear honours the depth mask, so the next frame's
    // depth clear needs writes back on.
    glDepthMask(GL_TRUE);
    batches_->endFrame();
}

void Renderer::drawBackdrop(Scene& scene, Frame& frame) {
    // The key holds the material and matrix of every inward sphere, together with the view,
    // projection, size and samples. With no inward spheres the kept picture is released.
    backdropCopied_ = false;
    BackdropCache::Key key;
    for (const auto& g : frame.spheres.groups)
        if (g.inward)
            for (const glm::mat4& m : g.matrices)
                key.parts.push_back({g.material ? *g.material : defaultMaterial(), m});
    if (key.parts.empty()) {
        backdrop_.release();
        return;
    }
    key.view = frame.view;
    key.projection = frame.projection;
    key.width = width_;
    key.height = height_;
    // Samples count only when drawing into the frame's framebuffer; the window counts as none.
    key.samples = target_ ? fboSamples_ : 0;
    const GLuint target = target_;
    // The kept picture is always drawn whole, whatever part of the frame is drawn.
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    const BackdropCache::Step step = backdrop_.begin(std::move(key));
    if (step == BackdropCache::Step::drawAndKeep)
        batches_->drawSpheres(scene, frame.spheres, true);
    // Re-enabled before the copy, so only drawing into the kept picture runs without the scissor.
    if (scissored)
        glEnable(GL_SCISSOR_TEST);
    switch (step) {
    case BackdropCache::Step::drawDirect:
        batches_->drawSpheres(scene, frame.spheres, true);
        break;
    case BackdropCache::Step::drawAndKeep:
    case BackdropCache::Step::copyKept:
        // Not where the overlay's picture will hide it.
        backdrop_.copyInto(target, layered_ ? &layer_.seenThrough() : nullptr);
        backdropCopied_ = step == BackdropCache::Step::copyKept;
        break;
    }
}

// ---- 5. The overlay -------------------------------------------------------------------------

void Renderer::drawText(FontAtlas& atlas, const std::string& text, float penX, float baseline,
                        const glm::vec4& colour, std::vector<StreamVertex>& verts) {
    // Glyph quads are placed in window pixels with y growing downward, as set by the overlay's
    // ortho projection. A glyph missing from the atlas is skipped and does not move the pen.
    // Example: pen 10, bearing 1, width 6 and advance 8 give a quad over x 11 to 17, and the next
    // pen is 18.
    Shader& s = useProgram(shaders::Textured | shaders::Glyph | shaders::Replace);
    s.set("uModel", glm::mat4(1.0f));
    s.set("uTextureScale", 1.0f);
    s.set("uDiffuse", glm::vec4(1.0f));
    setBlending(Blending::Transparency);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas.texture());
    const float aw = float(atlas.atlasWidth()), ah = float(atlas.atlasHeight());
    verts.clear();
    for (char32_t ch : decodeUtf8(text)) {
        const Glyph* g = atlas.glyph(ch);
        if (!g)
            continue;
        float x0 = penX + g->bearingX, y0 = baseline - g->bearingY;
        float x1 = x0 + g->width, y1 = y0 + g->height;
        glm::vec3 corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
        // Atlas pixel positions divided by the atlas size give texture coordinates.
        float s0 = g->x / aw, s1 = (g->x + g->width) / aw;
        float t0 = g->y / ah, t1 = (g->y + g->height) / ah;
        glm::vec2 uvs[4] = {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}};
        quad(verts, corners, uvs, colour);
        penX += g->advance;
    }
    drawStream(verts, GL_TRIANGLES);
}

// The ortho projection puts the origin at the window's top-left, with y downward. With depth
// testing off, later nodes cover earlier ones.
void Renderer::drawOverlay(Scene& scene, Frame& frame, int width, int height,
                           const FrameSignature* signed_, const GuiRect* only) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    PassUniforms overlay;
    overlay.projection = glm::ortho(0.0f, float(width), float(height), 0.0f, -1.0f, 1.0f);
    beginPass(overlay);
    // The objects outside the part drawn again are left out: a blinking caret need not send
    // every control of the menu to the rasteriser.
    const bool skipping = signed_ && only && signed_->pieceCount() == frame.collector.overlay.size();
    std::size_t index = 0;
    for (auto& [node, matrix] : frame.collector.overlay) {
        if (skipping) {
            const GuiRect& r = signed_->pieceCovers(index++);
            // Skips a piece that lies wholly to one side of the part; edges that only touch count
            // as outside. Example: a piece at left 0 with width 100 beside a part starting at 100
            // is skipped.
            if (r.left >= only->left + only->width || r.left + r.width <= only->left ||
                r.top >= only->top + only->height || r.top + r.height <= only->top)
                continue;
        }
        glm::vec2 at(matrix[3]);
        std::vector<StreamVertex>& verts = frame.verts;
        verts.clear();
        if (auto* control = dynamic_cast<GuiControl*>(node)) {
            // Controls draw themselves; the cleared verts go unused.
            drawControl(scene, *control);
            continue;
        }
        if (auto* sprite = dynamic_cast<HudSprite*>(node)) {
            // Drawn as overlay, so unlit and never culled. An unknown material name gives null,
            // which applyMaterial replaces with the default material.
            applyMaterial(scene, scene.materials.find(sprite->material), true)
                .set("uModel", glm::mat4(1.0f));
            float a = glm::radians(sprite->rotation.z);
            glm::vec2 r = glm::vec2(std::cos(a), std::sin(a)) * (sprite->width * 0.5f);
            glm::vec2 d = glm::vec2(-std::sin(a), std::cos(a)) * (sprite->height * 0.5f);
            glm::vec3 corners[4] = {glm::vec3(at - r - d, 0), glm::vec3(at + r - d, 0),
                                    glm::vec3(at + r + d, 0), glm::vec3(at - r + d, 0)};
            float u0 = sprite->mirrorU ? 1.0f : 0.0f, u1 = 1.0f - u0;
            float vTop = sprite->mirrorV ? 0.0f : 1.0f, vBottom = 1.0f - vTop;
            // Without mirroring, the corner at `at - r - d` gets u 0 and v 1.
            glm::vec2 uvs[4] = {{u0, vTop}, {u1, vTop}, {u1, vBottom}, {u0, vBottom}};
            quad(verts, corners, uvs, sprite->tint);
        } else if (auto* text = dynamic_cast<HudText*>(node)) {
            FontAtlas& atlas = fontAtlas(text->font);
            // The baseline lies one ascender below `at`, so `at` is the top of the line. A centred
            // text is centred both ways around `at`, rounded to whole pixels. A centre alignment
            // moves the pen by half the width, rounded down; a right alignment moves it by the
            // whole width.
            float penX = at.x, baseline = at.y + atlas.ascender();
            if (text->centred) {
                penX = std::round(at.x - 0.5f * float(atlas.textWidth(text->text)));
                baseline = std::round(at.y - 0.5f * float(atlas.lineHeight())) + atlas.ascender();
            } else if (text->align != TextAlign::Left) {
                const float width = static_cast<float>(atlas.textWidth(text->text));
                penX -= text->align == TextAlign::Centre ? std::floor(width / 2) : width;
            }
            drawText(atlas, text->text, penX, baseline, text->colour, verts);
            continue;
        }
        // Only HudSprite nodes reach this draw; the other kinds have already continued.
        drawStream(verts, GL_TRIANGLES);
    }
    glEnable(GL_DEPTH_TEST);
}

// Returns whether the picture stands in for the overlay this frame. It runs before prepareTarget
// binds the frame's target, since drawing into the picture uses the layer's own framebuffer. On
// compose there is nothing to draw. On draw, only the pieces touching the damaged part are drawn,
// and end reads back the coverage.
bool Renderer::drawLayer(Scene& scene, Frame& frame, const FrameSignature& overlay, int width,
                         int height) {
    GuiRect damage;
    const OverlayLayer::Step step =
        layer_.begin(overlay, width, height, samplesForMode(mode_), damage);
    if (step == OverlayLayer::Step::direct)
        return false;
    if (step == OverlayLayer::Step::draw) {
        intoLayer_ = true;
        drawOverlay(scene, frame, width, height, &overlay, &damage);
        intoLayer_ = false;
        // Blending is turned off before end, which reads back the picture.
        glDisable(GL_BLEND);
        layer_.end(overlay);
    }
    return true;
}

namespace {

// The part of `r` inside `only`, or `r` when there is no `only`, in the framebuffer's rows.
void scissorTo(const GuiRect& r, const GuiRect* only, int height) {
    // The edges of `only` are widened outwards to whole pixels, and y is flipped to rows counted
    // from the bottom. Example: height 600, r = {0,0,64,32} and no `only` give glScissor(0, 568,
    // 64, 32). An empty intersection clamps to a zero width or height, so nothing passes.
    float left = r.left, top = r.top, right = r.left + r.width, bottom = r.top + r.height;
    if (only) {
        left = std::max(left, std::floor(only->left));
        top = std::max(top, std::floor(only->top));
        right = std::min(right, std::ceil(only->left + only->width));
        bottom = std::min(bottom, std::ceil(only->top + only->height));
    }
    const int x = static_cast<int>(left), y = static_cast<int>(top);
    const int w = std::max(0, static_cast<int>(right) - x), h = std::max(0, static_cast<int>(bottom) - y);
    glScissor(x, height - y - h, w, h);
}

// Returns to the frame's part, clipped to the window, or turns the scissor off when the whole
// frame is drawn.
void restoreScissor(const GuiRect* only, int width, int height) {
    if (only)
        scissorTo({0, 0, float(width), float(height)}, only, height);
    else
        glDisable(GL_SCISSOR_TEST);
}

} // namespace

void Renderer::hideUnderLayer(const GuiRect* only, int width, int height) {
    // The nearest depth there: the world's surfaces behind the menu fail the depth test before
    // any of their pixels is shaded.
    if (layer_.opaque().empty())
        return;
    // Clearing to depth 0 inside each opaque rectangle makes world fragments fail under render's
    // GL_LEQUAL; only fragments exactly at depth 0 would pass. It runs after the frame's own depth
    // clear, which would otherwise undo it.
    glEnable(GL_SCISSOR_TEST);
    glClearDepth(0.0);
    for (const GuiRect& r : layer_.opaque()) {
        scissorTo(r, only, height);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // Put back, since every later depth clear expects 1.
    glClearDepth(1.0);
    restoreScissor(only, width, height);
}

void Renderer::composeLayer(const GuiRect* only, int width, int height) {
    // Builds quads over window-pixel rectangles, with texture coordinates in the picture. Example:
    // for an 800×600 window, a rectangle at top 0 with height 32 samples v from 1 down to 1 −
    // 32/600.
    std::vector<StreamVertex>& verts = frame_->verts;
    const float w = float(width), h = float(height);
    auto quads = [&](const std::vector<GuiRect>& rects) {
        verts.clear();
        for (const GuiRect& t : rects) {
            const float x0 = t.left, y0 = t.top, x1 = t.left + t.width, y1 = t.top + t.height;
            glm::vec3 corners[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
            // The picture's rows count from the bottom.
            glm::vec2 uvs[4] = {{x0 / w, 1 - y0 / h}, {x1 / w, 1 - y0 / h},
                                {x1 / w, 1 - y1 / h}, {x0 / w, 1 - y1 / h}};
            quad(verts, corners, uvs, glm::vec4(1.0f));
        }
        drawStream(verts, GL_TRIANGLES);
    };
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    PassUniforms pass;
    pass.projection = glm::ortho(0.0f, w, h, 0.0f, -1.0f, 1.0f);
    beginPass(pass);
    Shader& s = useProgram(shaders::Textured | shaders::Replace);
    s.set("uModel", glm::mat4(1.0f));
    s.set("uTextureScale", 1.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, layer_.texture());
    // Where the picture hides the world it is copied; a multisampled frame cannot take a copy
    // and draws it instead.
    if (!layer_.opaque().empty()) {
        // glBlitFramebuffer cannot write into a multisampled framebuffer, so the blit is used only
        // for the window or a single-sample target. y is flipped to rows counted from the bottom.
        if (target_ == 0 || fboSamples_ == 0) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, layer_.framebuffer());
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_);
            glEnable(GL_SCISSOR_TEST);
            for (const GuiRect& r : layer_.opaque()) {
                scissorTo(r, only, height);
                const int x0 = static_cast<int>(r.left), x1 = static_cast<int>(r.left + r.width);
                const int y0 = height - static_cast<int>(r.top + r.height);
                const int y1 = height - static_cast<int>(r.top);
                glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            }
            restoreScissor(only, width, height);
            // Restores both the read and the draw binding to the frame's target.
            glBindFramebuffer(GL_FRAMEBUFFER, target_);
        } else {
            glDisable(GL_BLEND);
            quads(layer_.opaque());
        }
    }
    if (!layer_.translucent().empty()) {
        glEnable(GL_BLEND);
        // The picture's colours are already premultiplied, so the source factor is one. Example: a
        // picture pixel (0.25,0,0,0.5) over a world pixel (0,0,1) gives (0.25,0,0.5).
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        quads(layer_.translucent());
    }
    glEnable(GL_DEPTH_TEST);
}

// ---- 6. A whole frame ------------------------------------------------------------------------

void Renderer::collect(Scene& scene, int width, int height) {
    // render, sign and drawBackdrop read this size. The Frame is made once and then only emptied.
    width_ = width;
    height_ = height;
    if (!frame_) frame_ = std::make_unique<Frame>();
    Frame& frame = *frame_;
    frame.reset();
    Collector& c = frame.collector;
    c.library = &scene.materials;
    // The camera's viewport is set before its matrices are read. Without a camera, view and
    // projection stay identity and the eye at the origin; render then draws no world, but the
    // overlay is still collected.
    if (scene.camera) {
        scene.camera->viewportWidth = width;
        scene.camera->viewportHeight = height;
        frame.view = scene.camera->viewMatrix();
        frame.projection = scene.camera->projectionMatrix();
        c.eye = scene.camera->absolutePosition();
    }
    c.walk(scene.root, glm::mat4(1.0f));
}

void Renderer::render(Scene& scene, bool keep, const GuiRect* only,
                      const FrameSignature& overlay) {
    const int width = width_, height = height_;
    Frame& frame = *frame_;
    Collector& c = frame.collector;
    // Another renderer on this context may have bound a program of its own since.
    current_ = nullptr;
    layered_ = false;
    if (c.overlay.empty() || !layerKept_)
        layer_.release();
    else
        layered_ = drawLayer(scene, frame, overlay, width, height);
    const bool layered = layered_;
    prepareTarget(width, height, keep);
    glViewport(0, 0, width, height);
    // Example: `only` {10.5, 20.2, 30, 40} in an 800×600 window gives left 10, top 20, right 41
    // and bottom 61, so glScissor(10, 539, 31, 41).
    if (only) {
        // Window pixels from the top; the framebuffer's rows count from the bottom.
        const int left = std::clamp(static_cast<int>(std::floor(only->left)), 0, width);
        const int top = std::clamp(static_cast<int>(std::floor(only->top)), 0, height);
        const int right = std::clamp(static_cast<int>(std::ceil(only->left + only->width)), left, width);
        const int bottom = std::clamp(static_cast<int>(std::ceil(only->top + only->height)), top, height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(left, height - bottom, right - left, bottom - top);
    }
    glClearColor(scene.background.r, scene.background.g, scene.background.b, scene.background.a);
    // With a scissor set, only the part is cleared. In a kept framebuffer, the pixels outside it
    // keep the last frame.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (layered)
        hideUnderLayer(only, width, height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);

    PassUniforms world;
    world.view = frame.view;
    world.projection = frame.projection;
    world.eye = c.eye;
    world.fog = scene.fog;
    world.light = c.light != nullptr;
    if (c.light) {
        world.lightPosition = glm::vec3(c.lightMatrix[3]);
        world.lightAmbient = c.light->ambient;
        world.lightDiffuse = c.light->diffuse;
        world.attenuation = glm::vec3(c.light->constantAttenuation, c.light->linearAttenuation,
                                      c.light->quadraticAttenuation);
    }
    beginPass(world);
    if (scene.camera)
        drawWorld(scene, frame);
    if (layered)
        composeLayer(only, width, height);
    else
        drawOverlay(scene, frame, width, height);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);

    // The scissor is already off, so the whole frame is copied; from a multisampled target this
    // also resolves the samples.
    if (target_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

void Renderer::draw(Scene& scene, int width, int height) {
    collect(scene, width, height);
    // Signs only the overlay, for the picture's step, and draws the whole window with no kept
    // frame.
    signing_.clear();
    signing_.beginOverlay();
    signOverlay(scene, *frame_, signing_);
    render(scene, false, nullptr, signing_);
    // Whatever drawIfChanged compared with is no longer what the window holds.
    shown_.clear();
    keptShown_ = false;
}

bool Renderer::drawIfChanged(Scene& scene, int width, int height) {
    collect(scene, width, height);
    signing_.clear();
    sign(scene, *frame_, signing_);
    // An equal signature means the window already holds this picture.
    if (!shown_.empty() && signing_ == shown_)
        return false;
    // A still world with some of the overlay changed: the frame is kept, and when the last one
    // was kept too only the changed part is drawn again. A moving world goes straight to the
    // window, at no cost of a copy.
    GuiRect damage;
    const bool still = !shown_.empty() && shown_.overlayDamage(signing_, damage);
    // A partial draw needs the framebuffer to still hold the whole last frame, which is true only
    // when that frame was kept.
    const bool partial = still && keptShown_;
    render(scene, still, partial ? &damage : nullptr, signing_);
    // A frame drawn into a framebuffer, kept or multisampled, holds the whole picture, so the next
    // frame can draw over a part of it.
    keptShown_ = target_ != 0;
    lastDrawnPart_ = partial ? damage : GuiRect{0, 0, float(width), float(height)};
    // The swap keeps the old signature's storage for the next frame's signing.
    std::swap(shown_, signing_);
    return true;
}

// The next drawIfChanged then draws the whole window.
void Renderer::forgetShownFrame() {
    shown_.clear();
    keptShown_ = false;
}

// Reads the window's back buffer. With a pack alignment of 1, rows are packed with no padding.
Image Renderer::readFrame() const {
    Image img;
    img.width = width_;
    img.height = height_;
    img.rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    std::size_t row = static_cast<std::size_t>(width_) * 4;
    // OpenGL returns the bottom row first, so rows are swapped top for bottom. Example: with a
    // height of 5, rows 0↔4 and 1↔3 swap, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(img.rgba.begin() + y * row, img.rgba.begin() + (y + 1) * row,
                         img.rgba.begin() + (height_ - 1 - y) * row);
    return img;
}

FontAtlas& Renderer::fontAtlas(const Font& font) {
    // Fonts are found by equality, with a linear search. Each distinct font gets one atlas, kept
    // for the renderer's life. Atlases are held by unique_ptr, so returned references stay valid
    // when the vector grows.
    for (auto& [f, atlas] : fonts_)
        if (f == font)
            return *atlas;
    fonts_.emplace_back(font, std::make_unique<FontAtlas>(font));
    return *fonts_.back().second;
}

// ---- 7. The frame's signature ----------------------------------------------------------------

namespace {

// What a world object adds to the picture beyond its place and material: its kind and shape.
// A world item's material was looked up when it was collected and is signed with the item:
// `library` is then null. A proxy's master has its material looked up here.
void signShape(FrameSignature& sig, const Node& node, const MaterialLibrary* library) {
    auto addMaterial = [&](const std::string& name) {
        if (library)
            sig.add(library->find(name));
    };
    // The node's address ties the entry to one object. The letter for its kind keeps two kinds
    // whose numbers match from signing alike.
    sig.add(&node);
    if (auto* sphere = dynamic_cast<const Sphere*>(&node)) {
        sig.add('s');
        sig.add(sphere->radius);
        sig.add(sphere->slices);
        sig.add(sphere->stacks);
        sig.add(sphere->inward);
        addMaterial(sphere->material);
    } else if (auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        sig.add('p');
        sig.add(sprite->width);
        sig.add(sprite->height);
        sig.add(sprite->spin);
        sig.add(sprite->depthWrite);
        addMaterial(sprite->material);
    } else if (auto* mesh = dynamic_cast<const Mesh*>(&node)) {
        sig.add('m');
        // Geometry id, version and vertex count change when the mesh's geometry is swapped or
        // edited.
        sig.add(mesh->geometry ? mesh->geometry->id() : 0);
        sig.add(mesh->geometry ? mesh->geometry->version() : 0);
        sig.add(mesh->geometry ? mesh->geometry->vertices.size() : 0);
        addMaterial(mesh->material);
    } else {
        sig.add('?');
    }
}

} // namespace

// Covers the window size, antialiasing, camera, background, fog, light and every collected object.
// Each list is preceded by its size, so an item moving between lists, or a change in count,
// changes the sequence. The overlay is signed last, after beginOverlay.
void Renderer::sign(Scene& scene, Frame& frame, FrameSignature& sig) {
    const Collector& c = frame.collector;
    const MaterialLibrary& library = scene.materials;
    sig.add(width_);
    sig.add(height_);
    sig.add(mode_);
    sig.add(scene.camera != nullptr);
    sig.add(frame.view);
    sig.add(frame.projection);
    sig.add(c.eye);
    sig.addColour(scene.background);
    sig.add(scene.fog.enabled);
    sig.add(scene.fog.start);
    sig.add(scene.fog.end);
    sig.addColour(scene.fog.colour);
    sig.add(c.light != nullptr);
    if (c.light) {
        sig.add(c.lightMatrix);
        sig.addColour(c.light->ambient);
        sig.addColour(c.light->diffuse);
        sig.add(c.light->constantAttenuation);
        sig.add(c.light->linearAttenuation);
        sig.add(c.light->quadraticAttenuation);
    }
    for (const auto* list : {&c.opaque, &c.blended}) {
        sig.add(list->size());
        for (const auto& item : *list) {
            sig.add(item.matrix);
            sig.add(item.material);
            signShape(sig, *item.node, nullptr);
        }
    }
    sig.add(c.proxies.size());
    for (const auto& [proxy, matrix] : c.proxies) {
        sig.add(matrix);
        // A proxy's master is not collected itself, so its local matrix and shape are signed here,
        // with its material looked up.
        sig.add(proxy->master != nullptr);
        if (proxy->master) {
            sig.add(proxy->master->localMatrix());
            signShape(sig, *proxy->master, &library);
        }
    }
    sig.add(c.lines.size());
    for (const auto& [line, matrix] : c.lines) {
        sig.add(line);
        sig.add(matrix);
        sig.addAll(line->points);
        sig.add(line->lineWidth);
        sig.add(line->additive);
        sig.add(line->useLineColour);
        sig.addColour(line->lineColour);
    }
    sig.add(c.clouds.size());
    for (const auto& [cloud, matrix] : c.clouds) {
        sig.add(cloud);
        sig.add(matrix);
        sig.addAll(cloud->points);
        sig.add(cloud->pointSize);
    }
    // Burning particles move on every frame they live.
    sig.add(c.fires.size());
    for (const auto& [fire, matrix] : c.fires) {
        sig.add(fire);
        sig.add(matrix);
        sig.add(fire->sizeFactor);
        sig.addAll(fire->particles);
        // The fire's settings are signed only while it has particles to draw.
        if (!fire->particles.empty() && fire->manager()) {
            const FireSettings& f = fire->manager()->settings;
            sig.add(f.particleSize);
            sig.addColour(f.innerColour);
            sig.addColour(f.outerColour);
            sig.add(f.fireCrown);
            sig.add(f.particleLife);
        }
    }
    sig.beginOverlay();
    signOverlay(scene, frame, sig);
}

// Each overlay node becomes one piece, ended with the rectangle it covers. drawOverlay uses these
// rectangles to skip pieces outside the part being drawn, and relies on the piece count matching
// the overlay list.
void Renderer::signOverlay(Scene& scene, Frame& frame, FrameSignature& sig) {
    const Collector& c = frame.collector;
    const MaterialLibrary& library = scene.materials;
    sig.add(c.overlay.size());
    for (const auto& [node, matrix] : c.overlay) {
        sig.beginPiece(node);
        sig.add(matrix);
        const glm::vec2 at(matrix[3]);
        GuiRect covered;
        if (auto* control = dynamic_cast<GuiControl*>(node)) {
            covered = signControl(scene, *control, sig);
        } else if (auto* sprite = dynamic_cast<HudSprite*>(node)) {
            sig.add(sprite->rotation);
            sig.add(sprite->width);
            sig.add(sprite->height);
            sig.add(sprite->mirrorU);
            sig.add(sprite->mirrorV);
            sig.addColour(sprite->tint);
            sig.add(library.find(sprite->material));
            // Turned any way, the picture stays within its diagonal around its middle.
            const float half = 0.5f * std::hypot(sprite->width, sprite->height) + 1;
            covered = {at.x - half, at.y - half, 2 * half, 2 * half};
        } else if (auto* text = dynamic_cast<HudText*>(node)) {
            sig.add(text->text);
            sig.add(text->align);
            sig.add(text->font);
            sig.addColour(text->colour);
            sig.add(text->centred);
            covered = textCovers(*text, at);
        }
        sig.endPiece(covered);
    }
}

// Must stay in step with the text placement in drawOverlay; a text drawn outside its box would not
// be drawn again when it changes.
GuiRect Renderer::textCovers(const HudText& text, glm::vec2 at) {
    // Where drawOverlay puts the pen, and the line it fills from there.
    FontAtlas& atlas = fontAtlas(text.font);
    const float width = static_cast<float>(atlas.textWidth(text.text));
    const float line = static_cast<float>(atlas.lineHeight());
    float left = at.x, top = at.y;
    if (text.centred) {
        left = std::round(at.x - 0.5f * width);
        top = std::round(at.y - 0.5f * line);
    } else if (text.align != TextAlign::Left) {
        left -= text.align == TextAlign::Centre ? std::floor(width / 2) : width;
    }
    // Room for glyphs that reach past the line's box. Example: pixelSize 16 gives a margin of
    // ceil(4) + 2 = 6 on each side.
    const float margin = std::ceil(static_cast<float>(text.font.pixelSize) / 4) + 2;
    return {left - margin, top - margin, width + 2 * margin, line + 2 * margin};
}

} // namespace vx
