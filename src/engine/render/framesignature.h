#pragma once
// Everything a frame's picture depends on, written down as bytes: the window's size and
// samples, the camera, the light and the fog, and every visible object with its place, its
// shape, its material and, for the controls, every piece, fill and text they paint. Two equal
// signatures draw the same picture, so a still view need not be drawn again.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gui/canvas.h"
#include "engine/scene/font.h"
#include "engine/scene/material.h"
#include "engine/scene/materiallibrary.h"

namespace vx {

// The smallest rectangle holding both; an empty one (no width or height) holds nothing.
GuiRect unite(const GuiRect& a, const GuiRect& b);

class FrameSignature {
  public:
    void clear() {
        size_ = 0;
        pieces_.clear();
        overlayStart_ = 0;
    }
    bool empty() const { return size_ == 0; }
    bool operator==(const FrameSignature& other) const;
    std::size_t size() const { return size_; }

    // The world is written first, then the overlay, one piece per object drawn in window
    // pixels with the rectangle it covers.
    void beginOverlay() { overlayStart_ = size_; }
    void beginPiece(const void* object);
    void endPiece(const GuiRect& covered);
    // Whether `next` shows the same world as this frame, the same overlay objects in the same
    // order, and differs only in some of them; `damage` is then the window pixels that hold
    // every changed object, where it was and where it is now.
    bool overlayDamage(const FrameSignature& next, GuiRect& damage) const;
    // The same for the overlay alone, whatever the world: false when `next` has other overlay
    // objects or another order, so that all of it is to be drawn again.
    bool overlayChanges(const FrameSignature& next, GuiRect& damage) const;
    // Becomes the overlay of `from` alone, in storage kept from call to call.
    void assignOverlay(const FrameSignature& from);
    // The overlay's objects, each with the window pixels it covers.
    std::size_t pieceCount() const { return pieces_.size(); }
    const GuiRect& pieceCovers(std::size_t i) const { return pieces_[i].covered; }

    // Plain values, written byte for byte: numbers, vectors and matrices of floats, pointers.
    template <typename T>
    void add(const T& value) {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T> ||
                          std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                          std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::mat4>,
                      "only values without padding bytes");
        addBytes(&value, sizeof value);
    }
    void add(bool value) { add(static_cast<std::uint8_t>(value)); }
    // A colour to the level a pixel can show: a fade's steps smaller than one level of 255 do
    // not count as a change, so that a slow fade's last faint steps do not draw frame after
    // frame. Two colours of one level differ on screen by one level at most.
    void addColour(const glm::vec4& colour);
    // A text with its length, so that "ab"+"c" differs from "a"+"bc".
    void add(const std::string& text);
    void add(const Font& font);
    // A material by what it looks like; null for none.
    void add(const Material* material);
    void add(Material* material) { add(static_cast<const Material*>(material)); }
    // A run of plain values, with their count.
    template <typename T>
    void addAll(const std::vector<T>& values) {
        add(static_cast<std::uint64_t>(values.size()));
        if (!values.empty())
            addBytes(values.data(), values.size() * sizeof(T));
    }

  private:
    void addBytes(const void* data, std::size_t count);
    // The signature is bytes_[0, size_); the storage beyond is kept from frame to frame.
    std::vector<unsigned char> bytes_;
    std::size_t size_ = 0;
    struct Piece {
        const void* object = nullptr;
        std::size_t begin = 0, end = 0;
        GuiRect covered;
    };
    std::vector<Piece> pieces_;
    std::size_t overlayStart_ = 0;
};

// A canvas that paints nothing: it writes every call of a control's painting into a
// signature. Widths and heights of text come from `measure`, the canvas that really draws;
// the pictures' materials from `library`.
class SigningCanvas : public GuiCanvas {
  public:
    SigningCanvas(FrameSignature& signature, GuiCanvas& measure, const MaterialLibrary& library)
        : signature_(signature), measure_(measure), library_(library) {}
    void piece(const std::string& name, const GuiRect& r) override;
    void image(const std::string& material, const GuiRect& r) override;
    void fill(const GuiRect& r, const glm::vec4& colour) override;
    void text(const Font& font, const std::string& s, float x, float y,
              const glm::vec4& colour) override;
    float textWidth(const Font& font, const std::string& s) override {
        return measure_.textWidth(font, s);
    }
    float lineHeight(const Font& font) override { return measure_.lineHeight(font); }
    // The pixels painted so far.
    const GuiRect& covered() const { return covered_; }

  private:
    void add(const GuiRect& r);
    void cover(const GuiRect& r) { covered_ = unite(covered_, r); }
    GuiRect covered_;
    FrameSignature& signature_;
    GuiCanvas& measure_;
    const MaterialLibrary& library_;
};

} // namespace vx
