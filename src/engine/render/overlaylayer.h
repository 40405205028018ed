#pragma once
// The overlay (the in-scene menu, the score rings, the texts) is drawn into a picture of its
// own and laid over the world in each frame. The menu's panels lie over one another and cover
// most of the window: drawn afresh they cost the software rasteriser several windows' worth of
// blended pixels a frame. Kept, the overlay costs one pass over the pixels it covers, and only
// the objects whose painting changed are drawn into it again.
//
// The picture holds colours already multiplied by their coverage, so that laying it over the
// world with the factors (1, 1 - alpha) gives the same pixels as drawing each object straight
// onto the world with its own blending.
#include <vector>

#include "engine/gui/canvas.h"
#include "engine/render/framesignature.h"
#include "engine/render/glresources.h"

namespace vx {

class OverlayLayer {
  public:
    enum class Step {
        // Draw the overlay straight onto the world: its picture cannot be made, or the overlay
        // changes from frame to frame (a menu sliding in) and would be drawn twice.
        direct,
        // Only lay the picture over the world: it holds this frame's overlay.
        compose,
        // Draw the overlay into the picture (bound, cleared and scissored to `damage`, whole
        // pixels), call end, then lay it over the world.
        draw,
    };
    // This frame's step for the overlay signed in `now` at that window size.
    // `samples`: those of the frame, so that turned pictures keep smooth edges; the picture
    // is drawn with them and then resolved.
    Step begin(const FrameSignature& now, int width, int height, int samples, GuiRect& damage);
    // The overlay in `now` is what the picture holds from here on. Reads back how much of each
    // tile the pixels drawn again cover.
    void end(const FrameSignature& now);
    // Where the picture hides the world completely, and where it is partly seen through, as
    // disjoint rectangles of window pixels; the rest of the window it leaves untouched. The
    // partly seen-through rectangles hold only the pixels drawn on, to the pixel where a tile
    // is drawn on only in part.
    const std::vector<GuiRect>& opaque() const { return opaque_; }
    const std::vector<GuiRect>& translucent() const { return translucent_; }
    // The rest of the window: where the world can be seen.
    const std::vector<GuiRect>& seenThrough() const { return seenThrough_; }
    // Forgets the picture and gives its memory back.
    void release();
    GLuint texture() const { return texture_.id(); }
    GLuint framebuffer() const { return framebuffer_.id(); }
    // Disjoint rectangles of window pixels, whole tiles, that hold every pixel an overlay
    // object of `signature` covers: the parts of the picture to lay over the world.
    static std::vector<GuiRect> coveredTiles(const FrameSignature& signature, int width,
                                             int height);
    static constexpr int kTile = 32;
    enum Coverage : unsigned char { none, partly, whole };
    // Marked tiles (columns x rows, row after row, from the top) joined into rectangles: runs
    // along each row, a run joined with the one below when it spans the same columns.
    static std::vector<GuiRect> rectangles(const std::vector<unsigned char>& marks, int columns,
                                           int rows, unsigned char mark, int width, int height);

  private:
    bool prepare(int width, int height, int samples);
    GlFramebuffer framebuffer_;
    GlTexture texture_;
    // Where the overlay is drawn when it has samples.
    GlFramebuffer sampled_;
    GlRenderbuffer sampledColour_;
    int width_ = 0, height_ = 0, samples_ = 0;
    bool holds_ = false;
    FrameSignature drawn_;
    // The overlay of the last frame drawn straight, to see when it comes to rest.
    FrameSignature last_;
    // The window pixels drawn again by the step begun.
    GuiRect damage_;
    // A Coverage for each tile of the picture, and the rectangles made from them.
    std::vector<unsigned char> coverage_;
    // For each tile partly covered: the box of window pixels drawn on in it.
    std::vector<GuiRect> drawnOn_;
    std::vector<GuiRect> opaque_, translucent_, seenThrough_;
    std::vector<unsigned char> readBack_;
};

} // namespace vx
