#pragma once
// The sky is a sphere seen from inside that fills the whole window: on a software rasteriser
// it costs more than the hundred planets in front of it. While the view stands still it looks
// the same every frame, so its picture is kept in a framebuffer of its own and copied into
// the frame instead of being drawn again.
//
// A view that moves draws the backdrop as before; a view that is the same as the frame
// before draws it once into the kept picture, and from then on the picture is copied until
// the view, the window, the sample count or the backdrop's spheres change. Nothing stands
// beyond the backdrop, so the copy leaves the depth buffer cleared.
#include <glm/glm.hpp>
#include <functional>
#include <string>
#include <vector>

#include "engine/gui/canvas.h"
#include "engine/render/glresources.h"
#include "engine/scene/material.h"

namespace vx {

class BackdropCache {
  public:
    // What decides the backdrop's picture: the view, the window, the samples of the frame's
    // target and each backdrop sphere's material and matrix.
    struct Key {
        glm::mat4 view{1.0f}, projection{1.0f};
        int width = 0, height = 0, samples = 0;
        struct Part {
            Material material;
            glm::mat4 matrix{1.0f};
        };
        std::vector<Part> parts;
        bool operator==(const Key& other) const;
    };
    enum class Step {
        // Draw the backdrop into the frame's target as usual.
        drawDirect,
        // Draw it into the kept picture (bound by the call), then call copyInto.
        drawAndKeep,
        // Only copyInto: the kept picture is current.
        copyKept,
    };
    // Decides this frame's step for its key; `key` is taken over.
    Step begin(Key&& key);
    // Copies the kept picture's colour into the target framebuffer and binds the target: the
    // whole picture, or only the window pixels of `parts` (rectangles from the top left).
    void copyInto(GLuint targetFramebuffer, const std::vector<GuiRect>* parts = nullptr);
    // Gives the kept picture's memory back (a backdrop no longer drawn).
    void release();
    bool holdsPicture() const { return kept_; }

  private:
    bool prepare(int width, int height, int samples);
    Key last_;
    bool hasLast_ = false;
    bool kept_ = false;
    GlFramebuffer framebuffer_;
    GlRenderbuffer colour_;
    int width_ = 0, height_ = 0, samples_ = 0;
};

} // namespace vx
