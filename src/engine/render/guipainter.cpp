// Drawing the in-scene controls: nine-part skin pieces, pictures, fills and text, in window
// pixels. Without a skin texture or a piece the controls are drawn in plain colours.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/gui/root.h"
#include "engine/render/renderer.h"

namespace vx {

// Draws through the renderer. Each call sets a material and streams two triangles per rectangle,
// in window pixels. signControl also uses it as the canvas that measures text.
class GuiPainter : public GuiCanvas {
public:
    GuiPainter(Renderer& r, Scene& scene, const GuiRoot* root) : r_(r), scene_(scene), root_(root) {
        // Without a root there is no skin, so every piece falls back to plain colours.
        skinMaterial_ = root ? scene.materials.find(root->material) : nullptr;
    }

    void piece(const std::string& name, const GuiRect& rect) override {
        const SkinPiece* p = root_ ? root_->skin.find(name) : nullptr;
        // A texture id of 0 also sends the piece to plain drawing.
        GLuint tex = skinMaterial_ ? r_.textures().texture(scene_.materials, *skinMaterial_) : 0;
        if (!p || !tex) {
            plainPiece(name, rect);
            return;
        }
        // The controls take the texture's own transparency times the material's fade.
        r_.applyMaterial(scene_, skinMaterial_, true).set("uModel", glm::mat4(1.0f));
        // Texture coordinates are the skin's pixel places divided by the texture's size, with t
        // flipped because t counts from the bottom. E.g. sy 0 on a skin 256 high gives t = 1.
        float tw = float(root_->skin.textureWidth), th = float(root_->skin.textureHeight);
        std::vector<Renderer::StreamVertex> verts;
        NinePart n = ninePart(*p, rect.left, rect.top, rect.width, rect.height);
        for (const auto& c : n.cells) {
            // A cell with no width or height on screen adds no triangles.
            if (c.tw <= 0 || c.th <= 0) continue;
            add(verts, c.tx, c.ty, c.tw, c.th, c.sx / tw, 1 - c.sy / th, (c.sx + c.sw) / tw,
                1 - (c.sy + c.sh) / th, glm::vec4(1));
        }
        r_.drawStream(verts, GL_TRIANGLES);
    }

    void image(const std::string& material, const GuiRect& rect) override {
        // A picture kept beside the textures rather than in the library: drawn as it is.
        Material picture;
        picture.texture = material;
        picture.lit = false;
        picture.textureMode = TextureMode::Replace;
        // A library material wins over the plain picture.
        const Material* m = scene_.materials.find(material);
        // Whatever the material's own blending, a picture keeps its transparent parts.
        Material shown = m ? *m : picture;
        shown.blending = Blending::Transparency;
        r_.applyMaterial(scene_, &shown, true).set("uModel", glm::mat4(1.0f));
        std::vector<Renderer::StreamVertex> verts;
        // The whole texture is drawn, with t running from 1 at the rectangle's top to 0 at its
        // bottom.
        add(verts, rect.left, rect.top, rect.width, rect.height, 0, 1, 1, 0, glm::vec4(1));
        r_.drawStream(verts, GL_TRIANGLES);
    }

    void fill(const GuiRect& rect, const glm::vec4& colour) override {
        plain();
        std::vector<Renderer::StreamVertex> verts;
        // Fills take the skin material's alpha as a fade, so plain controls fade together with
        // skinned ones. E.g. a diffuse alpha of 0.5 turns a fill alpha of 0.85 into 0.425.
        add(verts, rect.left, rect.top, rect.width, rect.height, 0, 0, 0, 0, colour * glm::vec4(1, 1, 1, fade()));
        r_.drawStream(verts, GL_TRIANGLES);
    }

    void text(const Font& font, const std::string& s, float x, float y, const glm::vec4& colour) override {
        // An empty text draws nothing and does not even ask for the font's atlas.
        if (s.empty()) return;
        FontAtlas& atlas = r_.fontAtlas(font);
        // Whole pixels keep the glyphs sharp while the menu slides.
        std::vector<Renderer::StreamVertex> verts;
        // y is the top of the line; adding the ascender puts the pen on the baseline.
        r_.drawText(atlas, s, std::round(x), std::round(y) + atlas.ascender(), colour, verts);
    }

    float textWidth(const Font& font, const std::string& s) override {
        return float(r_.fontAtlas(font).textWidth(s));
    }
    float lineHeight(const Font& font) override { return float(r_.fontAtlas(font).lineHeight()); }

private:
    // The skin material's diffuse alpha, or 1 when there is no skin.
    float fade() const { return skinMaterial_ ? skinMaterial_->diffuse.a : 1.0f; }

    void plain() {
        // Built once, on first use, and shared by every painter.
        static const Material fills = [] {
            Material m;
            m.lit = false;
            m.diffuse = {1, 1, 1, 1};
            m.blending = Blending::Transparency;
            return m;
        }();
        r_.applyMaterial(scene_, &fills, true).set("uModel", glm::mat4(1.0f));
    }

    // A piece in plain colours: a dark body and a light border.
    void plainPiece(const std::string& name, const GuiRect& rect) {
        glm::vec4 body{0.05f, 0.1f, 0.2f, 0.85f}, line{0.35f, 0.85f, 1.0f, 1.0f};
        // Any other name keeps the default body.
        if (name == "button_down") body = {0.15f, 0.5f, 0.7f, 0.95f};
        if (name == "button_up") body = {0.1f, 0.25f, 0.45f, 0.9f};
        if (name == "checkbox_checked") body = {0.6f, 0.95f, 1.0f, 1.0f};
        // The border colour fills the whole rectangle, and the body drawn over it, inset one pixel
        // on each side, leaves a line one pixel wide. E.g. {10,10,100,20} gets a body of
        // {11,11,98,18}.
        fill(rect, line);
        fill(GuiRect{rect.left + 1, rect.top + 1, rect.width - 2, rect.height - 2}, body);
    }

    // Appends one rectangle as two triangles over the corners top left, top right, bottom right,
    // bottom left (0,1,2 and 0,2,3), every vertex facing +z.
    static void add(std::vector<Renderer::StreamVertex>& out, float x, float y, float w, float h,
                    float s0, float t0, float s1, float t1, const glm::vec4& colour) {
        const float xs[4] = {x, x + w, x + w, x};
        const float ys[4] = {y, y, y + h, y + h};
        const float ss[4] = {s0, s1, s1, s0};
        const float ts[4] = {t0, t0, t1, t1};
        static const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int i : order) {
            Renderer::StreamVertex v{};
            v.position[0] = xs[i];
            v.position[1] = ys[i];
            v.normal[2] = 1;
            v.uv[0] = ss[i];
            v.uv[1] = ts[i];
            for (int k = 0; k < 4; ++k) v.colour[k] = colour[k];
            out.push_back(v);
        }
    }

    Renderer& r_;
    Scene& scene_;
    const GuiRoot* root_;
    const Material* skinMaterial_ = nullptr;
};

void Renderer::drawControl(Scene& scene, GuiControl& control) {
    // Paints directly through a painter made for the control's root.
    GuiPainter painter(*this, scene, control.root());
    control.paint(painter);
}

// The root is written before the control's own calls, because the skin's texture and fade change
// every piece without changing any call. Here the painter only measures text; the signing canvas
// draws nothing. The result is the rectangle painted, which becomes the piece's coverage.
GuiRect Renderer::signControl(Scene& scene, GuiControl& control, FrameSignature& signature) {
    const GuiRoot* root = control.root();
    signature.add(root);
    // The skin's material fades every piece.
    signature.add(root ? scene.materials.find(root->material) : nullptr);
    GuiPainter painter(*this, scene, root);
    SigningCanvas signing(signature, painter, scene.materials);
    control.paint(signing);
    return signing.covered();
}

} // namespace vx
