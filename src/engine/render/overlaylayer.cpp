/*
 * Keeps the overlay controls in an offscreen picture that is laid over the world, so that only the
 * controls that changed are drawn again. prepare makes a framebuffer backed by a texture, plus a
 * multisampled one when samples are asked for. begin compares the new signature with the last one
 * drawn and chooses one of three steps: lay the kept picture over as it is, draw into it within a
 * scissored damage rectangle, or draw directly. After the drawing, end resolves the samples, reads
 * back the touched tiles and sorts each tile as wholly opaque, partly drawn on or empty; from
 * these it builds the rectangles used when the picture is laid over. end works from the damage
 * that begin stored, so it follows a begin that returned draw.
 */
#include "engine/render/overlaylayer.h"

#include <algorithm>
#include <cmath>

namespace vx {

bool OverlayLayer::prepare(int width, int height, int samples) {
    // The same size and samples keep everything, the picture included; any change releases it all,
    // along with the signatures of what was drawn.
    if (framebuffer_ && width_ == width && height_ == height && samples_ == samples)
        return true;
    release();
    texture_ = makeTexture();
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    // Storage only, with no pixels; begin clears whatever part it will draw.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Laid over pixel for pixel: no filtering, no smaller levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    framebuffer_ = makeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // With samples, the drawing goes into a multisampled framebuffer, and end resolves it into
    // this texture.
    if (complete && samples > 0)
        complete = makeColourFramebuffer(width, height, samples, sampled_, sampledColour_);
    // Leaves the default framebuffer bound, whatever was bound before.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        // On failure nothing is kept, and begin then tells the caller to draw directly.
        release();
        return false;
    }
    width_ = width;
    height_ = height;
    samples_ = samples;
    return true;
}

namespace {

float area(const GuiRect& r) {
    // Empty and inverted rectangles count as 0, so a clip wholly off screen, which comes out with
    // a negative width, needs no special case.
    return r.width > 0 && r.height > 0 ? r.width * r.height : 0.0f;
}

GuiRect clip(const GuiRect& r, int width, int height) {
    const float left = std::max(r.left, 0.0f), top = std::max(r.top, 0.0f);
    const float right = std::min(r.left + r.width, float(width));
    const float bottom = std::min(r.top + r.height, float(height));
    return {left, top, right - left, bottom - top};
}

} // namespace

OverlayLayer::Step OverlayLayer::begin(const FrameSignature& now, int width, int height,
                                       int samples, GuiRect& damage) {
    // Read before prepare, because after a change of size prepare would make the framebuffer match
    // and hide that the old picture is gone.
    const bool sameSize =
        framebuffer_ && width_ == width && height_ == height && samples_ == samples;
    if (!prepare(width, height, samples))
        return Step::direct;
    GuiRect changed;
    // The picture can be reused only when it has this size, holds a finished drawing, and the
    // overlay has the same objects in the same order.
    const bool known = sameSize && holds_ && drawn_.overlayChanges(now, changed);
    const float changedArea = known ? area(clip(changed, width, height)) : 0.0f;
    // Nothing visible changed, so the kept picture is laid over as it is.
    if (known && changedArea == 0)
        return Step::compose;
    float covered = 0;
    if (known)
        for (const GuiRect& t : coveredTiles(now, width, height))
            covered += area(t);
    // The picture is patched in place only when the change is at most half the area of the tiles
    // the controls cover. E.g. with tiles covering 20000 pixels, a change of 8000 pixels is
    // patched and one of 12000 is not.
    if (known && changedArea <= covered / 2) {
        damage = changed;
    } else {
        // Most of the overlay changed: drawn into the picture and then laid over the world it
        // would cost nearly twice a direct drawing. The picture is made again once the
        // overlay holds still for a frame.
        GuiRect sinceLast;
        // Still means that last_ holds this same overlay from the previous frame, unchanged on
        // screen; the whole picture is then drawn once more.
        const bool still = !last_.empty() && last_.overlayChanges(now, sinceLast) &&
                           area(clip(sinceLast, width, height)) == 0;
        if (!still) {
            // Remembers this overlay so the next frame can tell whether it held still; holds_ set
            // to false keeps the next begin from trusting the picture.
            last_.assignOverlay(now);
            holds_ = false;
            return Step::direct;
        }
        damage = {0, 0, float(width), float(height)};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sampled_ ? sampled_.id() : framebuffer_.id());
    glViewport(0, 0, width, height);
    // Window pixels from the top; the picture's rows count from the bottom.
    const int left = std::clamp(static_cast<int>(std::floor(damage.left)), 0, width);
    const int top = std::clamp(static_cast<int>(std::floor(damage.top)), 0, height);
    const int right = std::clamp(static_cast<int>(std::ceil(damage.left + damage.width)), left, width);
    const int bottom = std::clamp(static_cast<int>(std::ceil(damage.top + damage.height)), top, height);
    glEnable(GL_SCISSOR_TEST);
    // E.g. in a window 600 high, window rows 100 to 150 from the top are scissor rows 450 to 500
    // from the bottom.
    glScissor(left, height - bottom, right - left, bottom - top);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // Not trusted again until end has finished the drawing.
    holds_ = false;
    damage_ = {float(left), float(top), float(right - left), float(bottom - top)};
    damage = damage_;
    return Step::draw;
}

void OverlayLayer::end(const FrameSignature& now) {
    // Runs after the overlay has been drawn into the framebuffer that begin bound, with the
    // scissor test still on.
    drawn_.assignOverlay(now);
    holds_ = true;
    if (sampled_) {
        // Resolved into the picture, still scissored to the part drawn.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_.id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.id());
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    // The tiles the drawing touched, read back whole.
    const int columns = (width_ + kTile - 1) / kTile, rows = (height_ + kTile - 1) / kTile;
    // The grids are reset only when the tile count changes; otherwise, tiles outside the damage
    // keep what an earlier end found.
    if (coverage_.size() != static_cast<std::size_t>(columns) * rows) {
        coverage_.assign(static_cast<std::size_t>(columns) * rows, none);
        drawnOn_.assign(coverage_.size(), GuiRect{});
    }
    constexpr int kNothing = 1 << 30;
    // Tiles the damage touches. Whole tiles are read, pixels outside the damage included, since
    // those still hold the earlier drawing; each tile's class then describes its full content.
    const int c0 = static_cast<int>(damage_.left) / kTile;
    const int r0 = static_cast<int>(damage_.top) / kTile;
    const int c1 = std::min(columns, (static_cast<int>(damage_.left + damage_.width) + kTile - 1) / kTile);
    const int r1 = std::min(rows, (static_cast<int>(damage_.top + damage_.height) + kTile - 1) / kTile);
    if (c1 > c0 && r1 > r0) {
        // A row of tiles at a time, to keep the copy small.
        const int x = c0 * kTile, w = std::min(c1 * kTile, width_) - x;
        // Room for one band: the tiles' combined width times one tile's height.
        readBack_.resize(static_cast<std::size_t>(w) * kTile * 4);
        // Rows are packed tightly, so a row of w pixels takes exactly w * 4 bytes in readBack_.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        for (int row = r0; row < r1; ++row) {
            const int y = row * kTile, h = std::min(y + kTile, height_) - y;
            // Rows from the bottom: window row y is picture row height - 1 - y.
            glReadPixels(x, height_ - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, readBack_.data());
            for (int column = c0; column < c1; ++column) {
                bool all = true;
                // The box of the pixels drawn on, in picture pixels from the tile band's start.
                int minX = kNothing, maxX = -1, minY = kNothing, maxY = -1;
                const int left = column * kTile - x, right = std::min((column + 1) * kTile, width_) - x;
                // An additive glow over nothing adds colour and leaves the coverage at 0.
                for (int py = 0; py < h; ++py) {
                    const unsigned char* p = readBack_.data() + (static_cast<std::size_t>(py) * w + left) * 4;
                    for (int px = left; px < right; ++px, p += 4) {
                        // A tile is whole only when every pixel is fully opaque; any non-zero byte
                        // marks a pixel as drawn on.
                        all &= p[3] == 255;
                        if ((p[0] | p[1] | p[2] | p[3]) != 0) {
                            minX = std::min(minX, px);
                            maxX = std::max(maxX, px);
                            minY = std::min(minY, py);
                            maxY = std::max(maxY, py);
                        }
                    }
                }
                const std::size_t tile = static_cast<std::size_t>(row) * columns + column;
                // whole ranks above partly; a partly tile also keeps the box of its drawn pixels.
                coverage_[tile] = all ? whole : maxX >= 0 ? partly : none;
                // Window rows from the top: picture row py of the band is window row y + h - 1 - py.
                if (coverage_[tile] == partly)
                    drawnOn_[tile] = {float(x + minX), float(y + h - 1 - maxY),
                                      float(maxX - minX + 1), float(maxY - minY + 1)};
            }
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Runs of wholly opaque tiles.
    opaque_ = rectangles(coverage_, columns, rows, whole, width_, height_);
    // Tiles drawn on all over are laid over in runs; of the others only the box drawn on: a
    // label of a few pixels does not make the rasteriser blend its whole tile.
    std::vector<unsigned char> wholeBox(coverage_.size(), 0);
    std::vector<GuiRect> boxes;
    for (std::size_t i = 0; i < coverage_.size(); ++i) {
        if (coverage_[i] != partly)
            continue;
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const float tileWidth = float(std::min((column + 1) * kTile, width_) - column * kTile);
        const float tileHeight = float(std::min((row + 1) * kTile, height_) - row * kTile);
        // A box as large as its tile is merged with its neighbours as whole tiles are; smaller
        // boxes are added as they are.
        if (drawnOn_[i].width == tileWidth && drawnOn_[i].height == tileHeight)
            wholeBox[i] = 1;
        else
            boxes.push_back(drawnOn_[i]);
    }
    translucent_ = rectangles(wholeBox, columns, rows, 1, width_, height_);
    translucent_.insert(translucent_.end(), boxes.begin(), boxes.end());
    // Every tile that is not wholly opaque lets the world show through.
    std::vector<unsigned char> open(coverage_.size());
    for (std::size_t i = 0; i < coverage_.size(); ++i)
        open[i] = coverage_[i] != whole;
    seenThrough_ = rectangles(open, columns, rows, 1, width_, height_);
}

void OverlayLayer::release() {
    // Drops the GL objects and everything known about the picture, so the next begin cannot reuse
    // it.
    framebuffer_.reset();
    texture_.reset();
    sampled_.reset();
    sampledColour_.reset();
    width_ = height_ = samples_ = 0;
    holds_ = false;
    drawn_.clear();
    last_.clear();
    coverage_.clear();
    drawnOn_.clear();
    opaque_.clear();
    translucent_.clear();
    seenThrough_.clear();
}

// Marks every tile that any piece's rectangle touches, rounding outward, then merges the marks
// into rectangles. Empty rectangles and those wholly above or left of the window are skipped; the
// clamps turn those past the right or bottom edge into empty ranges.
std::vector<GuiRect> OverlayLayer::coveredTiles(const FrameSignature& signature, int width,
                                                int height) {
    std::vector<GuiRect> tiles;
    if (width <= 0 || height <= 0)
        return tiles;
    const int columns = (width + kTile - 1) / kTile, rows = (height + kTile - 1) / kTile;
    std::vector<unsigned char> marked(static_cast<std::size_t>(columns) * rows, 0);
    for (std::size_t i = 0; i < signature.pieceCount(); ++i) {
        const GuiRect& r = signature.pieceCovers(i);
        if (r.width <= 0 || r.height <= 0 || r.left + r.width <= 0 || r.top + r.height <= 0)
            continue;
        const int c0 = std::clamp(static_cast<int>(std::floor(r.left)) / kTile, 0, columns);
        const int r0 = std::clamp(static_cast<int>(std::floor(r.top)) / kTile, 0, rows);
        const int c1 = std::clamp((static_cast<int>(std::ceil(r.left + r.width)) + kTile - 1) / kTile, 0, columns);
        const int r1 = std::clamp((static_cast<int>(std::ceil(r.top + r.height)) + kTile - 1) / kTile, 0, rows);
        for (int y = r0; y < r1; ++y)
            std::fill(marked.begin() + y * columns + c0, marked.begin() + y * columns + c1, 1);
    }
    return rectangles(marked, columns, rows, 1, width, height);
}

// Merges the cells holding `mark` into rectangles. Each row is split into runs, and a run with the
// same columns as one still open from the row above extends it, while open runs with no match are
// closed. The extra pass at y == rows closes every run left open. E.g. marks 110, 110, 010 on
// three rows give a rectangle of 2x2 tiles at column 0, rows 0 to 1, and one of 1x1 at column 1,
// row 2.
std::vector<GuiRect> OverlayLayer::rectangles(const std::vector<unsigned char>& marks, int columns,
                                              int rows, unsigned char mark, int width, int height) {
    std::vector<GuiRect> found;
    struct Run {
        int c0, c1, r0;
    };
    std::vector<Run> open, next;
    auto close = [&](const Run& run, int r1) {
        const float left = float(run.c0 * kTile), top = float(run.r0 * kTile);
        // Edges are clipped to width and height, because the last tile of a row or column may be
        // partial.
        found.push_back({left, top, float(std::min(run.c1 * kTile, width)) - left,
                         float(std::min(r1 * kTile, height)) - top});
    };
    for (int y = 0; y <= rows; ++y) {
        next.clear();
        if (y < rows)
            for (int x = 0; x < columns;) {
                if (marks[static_cast<std::size_t>(y) * columns + x] != mark) {
                    ++x;
                    continue;
                }
                int end = x;
                while (end < columns && marks[static_cast<std::size_t>(y) * columns + end] == mark)
                    ++end;
                next.push_back({x, end, y});
                x = end;
            }
        for (const Run& run : open) {
            auto same = std::find_if(next.begin(), next.end(), [&](const Run& n) {
                return n.c0 == run.c0 && n.c1 == run.c1;
            });
            if (same != next.end())
                same->r0 = run.r0;
            else
                close(run, y);
        }
        std::swap(open, next);
    }
    return found;
}

} // namespace vx
