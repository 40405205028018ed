/*
 * Decides, frame by frame, whether the sky backdrop is drawn straight into the frame, drawn once
 * into a kept framebuffer, or copied from it. begin compares this frame's key with the last and
 * makes the framebuffer through prepare. copyInto blits its colour into the frame's target, and
 * release drops it. Each frame calls begin, then draws when the step asks, then calls copyInto for
 * the two kept steps.
 */
#include "engine/render/backdropcache.h"

namespace vx {

namespace {

bool sameMaterial(const Material& a, const Material& b) {
    return a.texture == b.texture && a.blending == b.blending && a.textureMode == b.textureMode &&
           a.lit == b.lit && a.alphaFromIntensity == b.alphaFromIntensity &&
           a.bothFaces == b.bothFaces && a.textureScale == b.textureScale &&
           a.flatPoles == b.flatPoles && a.ambient == b.ambient && a.diffuse == b.diffuse &&
           a.emission == b.emission;
}

} // namespace

bool BackdropCache::Key::operator==(const Key& other) const {
    // Cheap fields and the part count come first so the loop can index both lists alike; parts
    // must match in the same order.
    if (view != other.view || projection != other.projection || width != other.width ||
        height != other.height || samples != other.samples ||
        parts.size() != other.parts.size())
        return false;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].matrix != other.parts[i].matrix ||
            !sameMaterial(parts[i].material, other.parts[i].material))
            return false;
    return true;
}

BackdropCache::Step BackdropCache::begin(Key&& key) {
    // The key is stored even when it differs, so keeping needs two equal frames in a row: frame
    // one draws directly, frame two draws and keeps, frame three onward copies.
    const bool same = hasLast_ && key == last_;
    last_ = std::move(key);
    hasLast_ = true;
    if (!same) {
        kept_ = false;
        return Step::drawDirect;
    }
    if (kept_)
        return Step::copyKept;
    // If the framebuffer cannot be made, kept_ stays false and the next equal frame tries again.
    if (!prepare(last_.width, last_.height, last_.samples))
        return Step::drawDirect;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glClear(GL_COLOR_BUFFER_BIT);
    kept_ = true;
    return Step::drawAndKeep;
}

bool BackdropCache::prepare(int width, int height, int samples) {
    // Reuses the framebuffer while size and samples match; release zeroes them so a released cache
    // always rebuilds.
    if (framebuffer_ && width == width_ && height == height_ && samples == samples_)
        return true;
    release();
    if (!makeColourFramebuffer(width, height, samples, framebuffer_, colour_)) {
        release();
        return false;
    }
    width_ = width;
    height_ = height;
    samples_ = samples;
    return true;
}

void BackdropCache::copyInto(GLuint targetFramebuffer, const std::vector<GuiRect>* parts) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targetFramebuffer);
    if (!parts) {
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    } else {
        for (const GuiRect& r : *parts) {
            // The framebuffer's rows count from the bottom.
            const int x0 = static_cast<int>(r.left), x1 = static_cast<int>(r.left + r.width);
            // Flips rows: with height_ 600, a rectangle at top 10 and height 50 becomes rows 540
            // to 590.
            const int y0 = height_ - static_cast<int>(r.top + r.height);
            const int y1 = height_ - static_cast<int>(r.top);
            glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    }
    // Leaves the target bound for reading and drawing, so drawing after the copy goes into the
    // frame.
    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
}

void BackdropCache::release() {
    framebuffer_.reset();
    colour_.reset();
    width_ = height_ = samples_ = 0;
    kept_ = false;
}

} // namespace vx
