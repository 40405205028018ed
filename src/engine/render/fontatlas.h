#pragma once
// The glyphs of a font rendered once into one texture, with their metrics: printable ASCII,
// the Latin-1 letters and signs, and the few typographic signs the game's texts use.
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/glresources.h"
#include "engine/scene/font.h"

namespace vx {

struct Glyph {
    // Place in the atlas, pixels.
    int x = 0, y = 0, width = 0, height = 0;
    // Offset of the bitmap from the pen on the baseline (y up).
    int bearingX = 0, bearingY = 0;
    int advance = 0;
    // The face has this character (a face draws a box for the ones it lacks).
    bool inFace = false;
};

// The characters every atlas holds, in ascending order.
const std::vector<char32_t>& atlasCharacters();

class FontAtlas {
  public:
    // Builds the atlas from the first font fontconfig offers for the family that FreeType can
    // read (a damaged file is named on standard error and skipped); throws FontMissing when
    // there is none.
    explicit FontAtlas(const Font& font);
    // The glyph of a character; null for one the atlas does not hold.
    const Glyph* glyph(char32_t c) const;
    int ascender() const { return ascender_; }
    int lineHeight() const { return lineHeight_; }
    int atlasWidth() const { return width_; }
    int atlasHeight() const { return height_; }
    // Width of a UTF-8 text, pixels.
    int textWidth(const std::string& text) const;
    // The characters of a UTF-8 text that this atlas cannot draw, each once, in order.
    std::vector<char32_t> missingCharacters(const std::string& text) const;
    GLuint texture() const { return texture_.id(); }
    const std::string& file() const { return file_; }

  private:
    // In the order of atlasCharacters().
    std::vector<Glyph> glyphs_;
    int ascender_ = 0, lineHeight_ = 0, width_ = 0, height_ = 0;
    std::string file_;
    GlTexture texture_;
};

// No font at all could be found for a family: the game cannot draw its text. what() is one
// line naming the family and the Debian packages that bring it.
class FontMissing : public std::runtime_error {
  public:
    explicit FontMissing(const std::string& family);
};

// The font file fontconfig picks for a family and weight; empty when none.
std::string findFontFile(const std::string& family, bool bold);
// Every font file fontconfig offers for a family and weight, best first.
std::vector<std::string> findFontFiles(const std::string& family, bool bold);

} // namespace vx
