/*
 * Builds a single-channel GL texture holding a fixed list of characters drawn in one font and
 * size, and answers glyph lookups, text widths and missing-letter questions from it. fontconfig
 * ranks candidate files, and the constructor opens the first one FreeType accepts. It renders each
 * listed character, packs them on shelves and uploads the packed pixels. glyphs_ mirrors
 * atlasCharacters index for index, so glyph finds a character by binary search in that list.
 * Damaged files are reported through reportFile, and damaged glyphs once per file.
 */
#include "engine/render/fontatlas.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "core/quote.h"
#include "core/utf8.h"
#include "engine/io/safefile.h"
#include <ft2build.h>
#include FT_FREETYPE_H

namespace vx {

const std::vector<char32_t>& atlasCharacters() {
    // Built once on first use. The ranges are appended in ascending order and must stay so,
    // because glyph searches the list with lower_bound.
    static const std::vector<char32_t> characters = [] {
        std::vector<char32_t> list;
        for (char32_t c = 32; c <= 126; ++c)
            list.push_back(c);
        for (char32_t c = 0xA0; c <= 0xFF; ++c)
            list.push_back(c);
        // French ligatures, the euro, dashes, curly quotes, the bullet, the ellipsis and the
        // minus sign.
        for (char32_t c : {0x152, 0x153, 0x178, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D,
                           0x2022, 0x2026, 0x20AC, 0x2212})
            list.push_back(c);
        return list;
    }();
    return characters;
}

namespace {

// FreeType's own words for its error codes, from its list of them (FT_Error_String gives them
// only in builds made with them).
struct FreeTypeError {
    int code;
    const char* text;
};
// clang-format off
#undef FTERRORS_H_
// Turns each entry of FreeType's error list into a code and text pair and ends the array with a
// null-text mark; undefining the header's guard lets it be included again here.
#define FT_ERRORDEF(e, v, s) {v, s},
#define FT_ERROR_START_LIST constexpr FreeTypeError freeTypeErrors[] = {
#define FT_ERROR_END_LIST {0, nullptr}};
#include FT_ERRORS_H
// clang-format on

std::string freeTypeErrorText(FT_Error error) {
    // FT_Error_String gives null when FreeType was built without its messages; the table serves
    // then, and a bare number when the code is in neither.
    if (const char* text = FT_Error_String(error))
        return printableText(text, 80);
    for (const FreeTypeError& e : freeTypeErrors)
        if (e.code == error && e.text != nullptr)
            return e.text;
    return "error " + std::to_string(error);
}

// Said once for each font file, however many sizes of it the game draws.
void reportDamagedGlyphs(const std::string& file, int count, FT_Error error) {
    static std::set<std::string> reported;
    // insert yields false for a file already in the set, so later sizes of that font stay quiet.
    if (!reported.insert(file).second)
        return;
    reportFile(file, "damaged glyph data (FreeType: " + freeTypeErrorText(error) + "), " +
                         std::to_string(count) + (count == 1 ? " letter is" : " letters are") +
                         " not drawn");
}

} // namespace

FontMissing::FontMissing(const std::string& family)
    : std::runtime_error("no font found for " + family +
                         ": install the Debian packages fonts-dejavu-core and "
                         "fonts-dejavu-extra") {}

std::vector<std::string> findFontFiles(const std::string& family, bool bold) {
    std::vector<std::string> files;
    // An empty list when fontconfig does not start.
    if (!FcInit())
        return files;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Substitution fills in configured and default properties that matching needs before sorting.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult res;
    // Best match first, then the fonts that could stand in for it.
    if (FcFontSet* set = FcFontSort(nullptr, pattern, FcTrue, nullptr, &res)) {
        // With trimming on, fonts that add no characters beyond better-ranked ones are left out.
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch && file)
                files.emplace_back(reinterpret_cast<const char*>(file));
        }
        FcFontSetDestroy(set);
    }
    FcPatternDestroy(pattern);
    return files;
}

std::string findFontFile(const std::string& family, bool bold) {
    std::vector<std::string> files = findFontFiles(family, bold);
    return files.empty() ? std::string() : files.front();
}

FontAtlas::FontAtlas(const Font& font) {
    FT_Library lib;
    if (FT_Init_FreeType(&lib))
        throw std::runtime_error("FreeType does not start");
    FT_Face face = nullptr;
    for (const std::string& file : findFontFiles(font.family, font.bold)) {
        // The first file FreeType opens wins; files after it are not tried.
        if (FT_New_Face(lib, file.c_str(), 0, &face) == 0) {
            file_ = file;
            break;
        }
        face = nullptr;
        reportFile(file, "damaged font file, skipped");
    }
    if (!face) {
        FT_Done_FreeType(lib);
        throw FontMissing(font.family);
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(font.pixelSize));
    // Size metrics are 26.6 fixed point, so shifting by 6 keeps whole pixels: an ascender of 832
    // gives 13.
    ascender_ = static_cast<int>(face->size->metrics.ascender >> 6);
    lineHeight_ = static_cast<int>(face->size->metrics.height >> 6);
    // Shelf packing into a fixed-width atlas.
    width_ = 512;
    int penX = 1, penY = 1, shelf = 0;
    const std::vector<char32_t>& characters = atlasCharacters();
    glyphs_.assign(characters.size(), Glyph{});
    std::vector<std::vector<unsigned char>> bitmaps(glyphs_.size());
    int damagedGlyphs = 0;
    FT_Error firstError = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        Glyph& g = glyphs_[i];
        // Index 0 means the face lacks the character; FreeType then renders its missing-glyph
        // shape, so the letter is still packed but marked as not in the face.
        g.inFace = FT_Get_Char_Index(face, characters[i]) != 0;
        if (FT_Error error =
                FT_Load_Char(face, static_cast<FT_ULong>(characters[i]), FT_LOAD_RENDER)) {
            // The face lists the letter but FreeType cannot draw it: its glyph data is damaged.
            if (g.inFace) {
                ++damagedGlyphs;
                if (firstError == 0)
                    firstError = error;
            }
            // A glyph that fails to load keeps its Glyph{} values and takes no room in the atlas.
            g.inFace = false;
            continue;
        }
        FT_GlyphSlot slot = face->glyph;
        g.width = static_cast<int>(slot->bitmap.width);
        g.height = static_cast<int>(slot->bitmap.rows);
        g.bearingX = slot->bitmap_left;
        g.bearingY = slot->bitmap_top;
        g.advance = static_cast<int>(slot->advance.x >> 6);
        // Packing leaves a 1-pixel gap: at penX 500, a glyph 12 wide needs 500+12+1 = 513 > 512,
        // so it starts a new shelf below the tallest glyph of the current one.
        if (penX + g.width + 1 > width_) {
            penX = 1;
            penY += shelf + 1;
            shelf = 0;
        }
        g.x = penX;
        g.y = penY;
        penX += g.width + 1;
        shelf = std::max(shelf, g.height);
        auto& bm = bitmaps[i];
        for (int row = 0; row < g.height; ++row) {
            // Rows are copied one at a time because the pitch can be wider than the glyph's width.
            const unsigned char* src = slot->bitmap.buffer + row * slot->bitmap.pitch;
            bm.insert(bm.end(), src, src + g.width);
        }
    }
    if (damagedGlyphs > 0)
        reportDamagedGlyphs(file_, damagedGlyphs, firstError);
    // The height ends below the last shelf and its gap: penY 40 and shelf 14 give 55 rows.
    height_ = penY + shelf + 1;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width_) * height_, 0);
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        const Glyph& g = glyphs_[i];
        for (int row = 0; row < g.height; ++row)
            for (int col = 0; col < g.width; ++col)
                pixels[static_cast<std::size_t>(g.y + row) * width_ + g.x + col] =
                    bitmaps[i][static_cast<std::size_t>(row) * g.width + col];
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);

    texture_ = makeTexture();
    glBindTexture(GL_TEXTURE_2D, texture_.id());
    // Rows of one byte per pixel are read without padding; the setting goes back to GL's default
    // of 4 after the upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width_, height_, 0, GL_RED, GL_UNSIGNED_BYTE,
                 pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

const Glyph* FontAtlas::glyph(char32_t c) const {
    const std::vector<char32_t>& characters = atlasCharacters();
    // The position in the sorted list is the glyph's index; a character outside the list gets
    // null.
    auto it = std::lower_bound(characters.begin(), characters.end(), c);
    if (it == characters.end() || *it != c)
        return nullptr;
    return &glyphs_[static_cast<std::size_t>(it - characters.begin())];
}

int FontAtlas::textWidth(const std::string& text) const {
    int w = 0;
    // Sums advances without kerning; characters outside the atlas add nothing.
    for (char32_t c : decodeUtf8(text))
        if (const Glyph* g = glyph(c))
            w += g->advance;
    return w;
}

std::vector<char32_t> FontAtlas::missingCharacters(const std::string& text) const {
    std::vector<char32_t> missing;
    for (char32_t c : decodeUtf8(text)) {
        const Glyph* g = glyph(c);
        // Collects characters outside the atlas or absent from the face, each once, in order of
        // first appearance.
        if ((!g || !g->inFace) && std::find(missing.begin(), missing.end(), c) == missing.end())
            missing.push_back(c);
    }
    return missing;
}

} // namespace vx
