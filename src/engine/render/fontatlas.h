#pragma once
// The glyphs 32..125 of a font rendered once into one texture, with their metrics.
#include <array>
#include <memory>
#include <string>

#include "engine/render/glresources.h"
#include "engine/scene/font.h"

namespace vx {

struct Glyph {
    // Place in the atlas, pixels.
    int x = 0, y = 0, width = 0, height = 0;
    // Offset of the bitmap from the pen on the baseline (y up).
    int bearingX = 0, bearingY = 0;
    int advance = 0;
};

class FontAtlas {
  public:
    static constexpr int firstChar = 32;
    static constexpr int lastChar = 125;

    // Builds the atlas; throws std::runtime_error when no usable face is found.
    explicit FontAtlas(const Font& font);
    const Glyph* glyph(char c) const;
    int ascender() const { return ascender_; }
    int lineHeight() const { return lineHeight_; }
    int atlasWidth() const { return width_; }
    int atlasHeight() const { return height_; }
    int textWidth(const std::string& text) const;
    GLuint texture() const { return texture_.id(); }
    const std::string& file() const { return file_; }

  private:
    std::array<Glyph, lastChar - firstChar + 1> glyphs_{};
    int ascender_ = 0, lineHeight_ = 0, width_ = 0, height_ = 0;
    std::string file_;
    GlTexture texture_;
};

// The font file fontconfig picks for a family and weight; empty when none.
std::string findFontFile(const std::string& family, bool bold);

} // namespace vx
