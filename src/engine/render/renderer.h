#pragma once
// Draws a scene with OpenGL 3.3 core into the current context's window: opaque objects, then
// blended ones from far to near, then the overlay in tree order. Anti-aliasing renders into a
// multisample framebuffer that is resolved into the window, so a new mode applies at once.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/antialiasing.h"
#include "engine/render/backdropcache.h"
#include "engine/render/fontatlas.h"
#include "engine/render/framesignature.h"
#include "engine/render/glresources.h"
#include "engine/render/image.h"
#include "engine/render/overlaylayer.h"
#include "engine/render/shader.h"
#include "engine/render/spheremesh.h"
#include "engine/render/texturecache.h"
#include "engine/scene/scene.h"

namespace vx {

class WorldBatches;
class GuiControl;
class HudText;

class Renderer {
  public:
    // Needs a current GL 3.3 core context; throws std::runtime_error when it cannot start.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // A mode of AntiAliasing by its number; 2 and 4 are older numbers of two and four samples.
    void setAntiAliasing(int mode);
    void setAntiAliasing(AntiAliasing mode) { setAntiAliasing(static_cast<int>(mode)); }
    int antiAliasing() const { return mode_; }
    // The overlay kept in a picture of its own and laid over the world (the default), or drawn
    // straight onto the world in every frame.
    void setOverlayPicture(bool kept);
    static int samplesForMode(int mode);
    static constexpr int kOldTwoSamplesMode = 2;
    static constexpr int kOldFourSamplesMode = 4;

    // Draws one frame of the scene into a window of that size in pixels.
    void draw(Scene& scene, int width, int height);
    // Draws the frame only when its picture would differ from the one drawIfChanged drew
    // last (a signature of everything drawn: size, samples, camera, objects, materials, the
    // controls' painting). False when nothing was drawn: the window still shows that picture,
    // so it must not be swapped.
    bool drawIfChanged(Scene& scene, int width, int height);
    // The window's picture was lost (uncovered, for instance): the next frame is drawn.
    void forgetShownFrame();
    // The frame just drawn, rows from the top (call before swapping buffers).
    Image readFrame() const;

    FontAtlas& fontAtlas(const Font& font);
    int textWidth(const Font& font, const std::string& text) {
        return fontAtlas(font).textWidth(text);
    }
    TextureCache& textures() { return textures_; }
    // The window pixels drawIfChanged drew last time: the whole window, or the changed part.
    const GuiRect& lastDrawnPart() const { return lastDrawnPart_; }
    // Whether the last frame copied the backdrop from its kept picture.
    bool backdropCopied() const { return backdropCopied_; }

    struct StreamVertex {
        float position[3];
        float normal[3];
        float uv[2];
        float colour[4];
    };
    struct MeshBuffers {
        GlVertexArray vao;
        GlBuffer vertices, indices;
        GLsizei count = 0;
    };

  private:
    // Instanced proxies, mesh buffers, line and particle batches.
    friend class WorldBatches;
    std::unique_ptr<WorldBatches> batches_;
    // Binds the frame's target: the window's framebuffer, or frameFbo_ for multisampling or
    // when `keep` asks for a picture kept for the next frame.
    void prepareTarget(int width, int height, bool keep);
    // Picks the program for the material, sets its uniforms and the blending; returns it.
    Shader& applyMaterial(const Scene& scene, const Material* m, bool overlay, unsigned extra = 0);
    Shader& useProgram(unsigned features);
    void drawStream(const std::vector<StreamVertex>& v, GLenum primitive);
    MeshBuffers& sphereMesh(int slices, int stacks, bool inward);
    // Applies the material and hands each part of the sphere's triangles to `draw` with its
    // program: all of them at once, or zone by zone for a material with flat poles.
    using SphereDraw = std::function<void(Shader&, MeshBuffers&, IndexRange)>;
    void drawSphere(const Scene& scene, const Material* material, int slices, int stacks,
                    bool inward, const SphereDraw& draw);
    struct Frame;
    // Kept from frame to frame, emptied at the start of each.
    std::unique_ptr<Frame> frame_;
    // Sorts the visible tree into frame_; render draws it.
    void collect(Scene& scene, int width, int height);
    // Draws frame_ into the target (kept for the next frame when `keep`), only the window
    // pixels of `only` when given, and shows the target in the window.
    // `overlay` signs at least the frame's overlay.
    void render(Scene& scene, bool keep, const GuiRect* only, const FrameSignature& overlay);
    // The signature of the frame in frame_, and of the one last drawn by drawIfChanged (empty
    // when the window's picture is not known).
    void sign(Scene& scene, Frame& frame, FrameSignature& signature);
    void signOverlay(Scene& scene, Frame& frame, FrameSignature& signature);
    // A control's painting into the signature; the pixels it covers.
    GuiRect signControl(Scene& scene, GuiControl& control, FrameSignature& signature);
    // The pixels an overlay text at `at` covers.
    GuiRect textCovers(const HudText& text, glm::vec2 at);
    FrameSignature signing_, shown_;
    void drawWorld(Scene& scene, Frame& frame);
    // The spheres seen from inside, drawn or copied from the picture kept of them.
    void drawBackdrop(Scene& scene, Frame& frame);
    BackdropCache backdrop_;
    bool backdropCopied_ = false;
    // Only the objects `signed_` places within `only`, when both are given.
    void drawOverlay(Scene& scene, Frame& frame, int width, int height,
                     const FrameSignature* signed_ = nullptr, const GuiRect* only = nullptr);
    // Brings the overlay's own picture up to the frame's overlay; false when there is none
    // to be had, and the overlay is drawn straight onto the world.
    bool drawLayer(Scene& scene, Frame& frame, const FrameSignature& overlay, int width, int height);
    // Lays the overlay's picture over the world where the overlay's objects are (within
    // `only` when given).
    void composeLayer(const GuiRect* only, int width, int height);
    // Keeps the world from being drawn where the overlay's picture will hide it.
    void hideUnderLayer(const GuiRect* only, int width, int height);
    OverlayLayer layer_;
    // Whether the overlay is being drawn into its picture, where colours are kept multiplied
    // by their coverage.
    bool intoLayer_ = false;
    bool layerKept_ = true;
    // Whether this frame's overlay is laid over it from its picture.
    bool layered_ = false;
    void setBlending(Blending blending);
    // The one glyph drawer: a line of text with its pen at penX on the baseline, in the
    // overlay's pixels, built in verts. The overlay's texts and the controls' captions use it.
    void drawText(FontAtlas& atlas, const std::string& text, float penX, float baseline,
                  const glm::vec4& colour, std::vector<StreamVertex>& verts);
    // One in-scene control, skinned from its root's layout and material (guipainter.cpp).
    void drawControl(Scene& scene, GuiControl& control);
    friend class GuiPainter;

    // What every program of one pass (the world, then the overlay) shares.
    struct PassUniforms {
        glm::mat4 view{1.0f}, projection{1.0f};
        glm::vec3 eye{0.0f};
        Fog fog;
        bool light = false;
        glm::vec3 lightPosition{0.0f};
        glm::vec4 lightAmbient{0.0f}, lightDiffuse{0.0f};
        glm::vec3 attenuation{1, 0, 0};
    };
    void beginPass(const PassUniforms& pass);

    struct Program {
        std::unique_ptr<Shader> shader;
        long pass = -1;
    };
    std::map<unsigned, Program> programs_;
    PassUniforms pass_;
    long passSerial_ = 0;
    Shader* current_ = nullptr;
    TextureCache textures_;
    std::map<std::tuple<int, int, bool>, MeshBuffers> spheres_;
    std::vector<std::pair<Font, std::unique_ptr<FontAtlas>>> fonts_;
    GlVertexArray streamVao_;
    GlBuffer streamVbo_;
    // The frame's own target, resolved or copied into the window at the end: multisampled when
    // anti-aliasing is on; kept between frames of a still view, so that a frame whose overlay
    // changed in one place is drawn there alone.
    GlFramebuffer frameFbo_;
    GlRenderbuffer frameColour_, frameDepth_;
    int fboWidth_ = 0, fboHeight_ = 0, fboSamples_ = 0;
    // The framebuffer this frame draws into: frameFbo_, or 0 for the window's.
    GLuint target_ = 0;
    // Whether frameFbo_ holds the picture of shown_.
    bool keptShown_ = false;
    GuiRect lastDrawnPart_;
    int mode_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace vx
