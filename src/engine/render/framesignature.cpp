/*
 * Writes what a frame looks like into a byte buffer, then compares buffers to tell whether a frame
 * must be drawn again, and where. FrameSignature appends plain values through addBytes into
 * storage it keeps across frames. beginOverlay marks where the world ends, and beginPiece and
 * endPiece bracket each overlay object with the byte range it wrote and the rectangle it covered.
 * overlayDamage and overlayChanges match two signatures piece by piece and unite the rectangles of
 * the pieces whose bytes differ. SigningCanvas stands in for a drawing canvas: it tags each
 * painting call and grows the rectangle painted so far.
 */
#include "engine/render/framesignature.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vx {

// If one side is empty the result is the other side unchanged, and two empty sides give a default
// rectangle, so a damage can start empty and grow. E.g. {0,0,10,10} and {5,5,10,10} give
// {0,0,15,15}.
GuiRect unite(const GuiRect& a, const GuiRect& b) {
    const bool aEmpty = a.width <= 0 || a.height <= 0, bEmpty = b.width <= 0 || b.height <= 0;
    if (aEmpty)
        return bEmpty ? GuiRect{} : b;
    if (bEmpty)
        return a;
    const float left = std::min(a.left, b.left), top = std::min(a.top, b.top);
    const float right = std::max(a.left + a.width, b.left + b.width);
    const float bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}

void FrameSignature::beginPiece(const void* object) {
    // The end stays 0 until endPiece is called. The object's address is written inside the piece's
    // own bytes, so two objects that paint alike still sign differently.
    pieces_.push_back({object, size_, 0, {}});
    add(object);
}

void FrameSignature::endPiece(const GuiRect& covered) {
    // Closes the piece opened last, so a beginPiece must come before it.
    pieces_.back().end = size_;
    pieces_.back().covered = covered;
}

bool FrameSignature::overlayDamage(const FrameSignature& next, GuiRect& damage) const {
    // The world part, every byte before overlayStart_, must match exactly. If it does not, false
    // means the whole frame is to be drawn.
    if (overlayStart_ != next.overlayStart_ ||
        !std::equal(bytes_.begin(), bytes_.begin() + overlayStart_, next.bytes_.begin()))
        return false;
    return overlayChanges(next, damage);
}

bool FrameSignature::overlayChanges(const FrameSignature& next, GuiRect& damage) const {
    // Pieces are matched by position. A different count, or a different object at any index, means
    // the order changed, and then no partial damage can be given.
    if (pieces_.size() != next.pieces_.size())
        return false;
    // Only a true result leaves a meaningful damage; a false one can leave it partly built.
    damage = {};
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& was = pieces_[i];
        const Piece& now = next.pieces_[i];
        if (was.object != now.object)
            return false;
        // Lengths are compared first, so std::equal never reads past the shorter piece.
        if (was.end - was.begin == now.end - now.begin &&
            std::equal(bytes_.begin() + was.begin, bytes_.begin() + was.end,
                       next.bytes_.begin() + now.begin))
            continue;
        // Both the old and the new rectangle count, because a moved control must be cleared where
        // it was and painted where it is. E.g. a label moving from {0,0,10,10} to {20,0,10,10}
        // damages {0,0,30,10}.
        damage = unite(damage, unite(was.covered, now.covered));
    }
    return true;
}

// Offsets are shifted so that they index the copied bytes from 0. E.g. with overlayStart_ 100 and
// size_ 160, 60 bytes are copied and a piece at [110,130) becomes [10,30).
void FrameSignature::assignOverlay(const FrameSignature& from) {
    const std::size_t start = from.overlayStart_;
    const std::size_t count = from.size_ - start;
    if (bytes_.size() < count)
        bytes_.resize(count);
    std::copy(from.bytes_.begin() + start, from.bytes_.begin() + from.size_, bytes_.begin());
    size_ = count;
    overlayStart_ = 0;
    pieces_.clear();
    for (const Piece& p : from.pieces_)
        pieces_.push_back({p.object, p.begin - start, p.end - start, p.covered});
}

// Each growth at least doubles the storage, plus 4096 spare bytes, so appending stays cheap on
// average; size_, not bytes_.size(), marks the end.
void FrameSignature::addBytes(const void* data, std::size_t count) {
    // Written every frame for every object: a plain copy into storage kept from frame to frame.
    if (size_ + count > bytes_.size())
        bytes_.resize(std::max<std::size_t>(2 * bytes_.size(), size_ + count + 4096));
    std::memcpy(bytes_.data() + size_, data, count);
    size_ += count;
}

bool FrameSignature::operator==(const FrameSignature& other) const {
    // Only the live prefix is compared. Checking size_ == 0 first keeps memcmp away from storage
    // that may not exist yet.
    return size_ == other.size_ &&
           (size_ == 0 || std::memcmp(bytes_.data(), other.bytes_.data(), size_) == 0);
}

void FrameSignature::add(const std::string& text) {
    add(static_cast<std::uint64_t>(text.size()));
    addBytes(text.data(), text.size());
}

// Each channel is clamped to [-64,64], scaled by 255 and rounded half up. E.g. 0.5 gives
// floor(128.0) = 128, and 0.502 gives floor(128.51) = 128 as well, so the two sign alike.
void FrameSignature::addColour(const glm::vec4& colour) {
    std::int32_t levels[4];
    for (int i = 0; i < 4; ++i)
        levels[i] = static_cast<std::int32_t>(std::floor(std::clamp(colour[i], -64.0f, 64.0f) * 255.0f + 0.5f));
    addBytes(levels, sizeof levels);
}

void FrameSignature::add(const Font& font) {
    add(font.family);
    add(font.bold);
    add(font.pixelSize);
}

// The presence flag comes first, so that null never reads like a material. Only fields that shape
// the look are written, so two materials that look alike sign alike.
void FrameSignature::add(const Material* m) {
    add(m != nullptr);
    if (!m)
        return;
    add(m->texture);
    add(m->blending);
    add(m->textureMode);
    add(m->lit);
    add(m->alphaFromIntensity);
    add(m->bothFaces);
    add(m->textureScale);
    add(m->flatPoles);
    addColour(m->ambient);
    addColour(m->diffuse);
    addColour(m->emission);
}

// Each call starts with its own tag, so that a fill is never taken for a piece of equal bytes.
void SigningCanvas::piece(const std::string& name, const GuiRect& r) {
    signature_.add('p');
    signature_.add(name);
    add(r);
    // The piece's rectangle joins the area painted so far, and that area becomes this control's
    // damage.
    cover(r);
}

void SigningCanvas::image(const std::string& material, const GuiRect& r) {
    signature_.add('i');
    signature_.add(material);
    // The library's material is signed by its looks, so a change to its texture or fade changes
    // the signature even when the name stays the same.
    signature_.add(library_.find(material));
    add(r);
    cover(r);
}

void SigningCanvas::fill(const GuiRect& r, const glm::vec4& colour) {
    signature_.add('f');
    add(r);
    cover(r);
    signature_.addColour(colour);
}

void SigningCanvas::text(const Font& font, const std::string& s, float x, float y,
                         const glm::vec4& colour) {
    signature_.add('t');
    signature_.add(font);
    signature_.add(s);
    signature_.add(x);
    signature_.add(y);
    signature_.addColour(colour);
    // Glyphs may reach a little beyond the pen's advance and the line's height.
    const float margin = std::ceil(static_cast<float>(font.pixelSize) / 4) + 2;
    // x and y are rounded as the drawing canvas rounds the pen, so the covered box lines up with
    // the glyphs as they are drawn.
    cover({std::round(x) - margin, std::round(y) - margin,
           measure_.textWidth(font, s) + 2 * margin, measure_.lineHeight(font) + 2 * margin});
}

void SigningCanvas::add(const GuiRect& r) {
    signature_.add(r.left);
    signature_.add(r.top);
    signature_.add(r.width);
    signature_.add(r.height);
}

} // namespace vx
