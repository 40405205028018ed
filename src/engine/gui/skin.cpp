/*
 * Reads the skin's pieces from a layout file and cuts a piece into nine source and target
 * rectangles. loadSkinLayout parses into a copy and stores it only when every line is a piece and
 * every name the controls draw is present. ninePart uses split to size the border rows and columns
 * on screen.
 */
#include "engine/gui/skin.h"

#include <algorithm>
#include <sstream>

#include "core/quote.h"
#include "engine/io/safefile.h"
#include "engine/io/textfile.h"

namespace vx {

namespace {

// A layout is a few short lines.
constexpr std::uint64_t layoutFileLimit = 1ull << 20;

} // namespace

const SkinPiece* GuiSkin::find(const std::string& name) const {
    auto it = pieces.find(name);
    return it == pieces.end() ? nullptr : &it->second;
}

bool loadSkinLayout(const std::string& path, GuiSkin& skin, std::string& error) {
    std::string text;
    FileProblem problem;
    if (!readTextFile(path, text, layoutFileLimit, problem)) {
        // When the file cannot be read, skin is left untouched and the error gives the reader's
        // reason after the printable path.
        error = printablePath(path) + ": " + problem.reason;
        return false;
    }
    // The copy keeps the texture size but drops the old pieces, so a failure at any point leaves
    // skin as it was.
    GuiSkin read = skin;
    read.pieces.clear();
    int number = 0;
    for (const std::string& line : splitLines(text)) {
        // The count is taken before the skip, so error numbers match file lines, blank and comment
        // lines included.
        ++number;
        auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        std::string name, extra;
        SkinPiece p;
        if (!(fields >> name >> p.x >> p.y >> p.width >> p.height >> p.left >> p.top >> p.right >>
              p.bottom) ||
            (fields >> extra) || p.width <= 0 || p.height <= 0) {
            error = printablePath(path) + ":" + std::to_string(number) +
                    ": not a piece: " + quoteToken(line);
            return false;
        }
        read.pieces[name] = p;
    }
    std::string missing;
    for (const std::string& name : skinPieceNames())
        if (!read.find(name)) missing += (missing.empty() ? "" : ", ") + name;
    if (!missing.empty()) {
        error = printablePath(path) + ": cut short or not a layout, no piece for " + missing;
        return false;
    }
    skin = std::move(read);
    return true;
}

namespace {

// Splits a length into its two borders and the middle, shrinking the borders to fit.
void split(float length, float a, float b, float out[3]) {
    // Borders longer than the length shrink in proportion: a length of 10 with borders 8 and 12
    // gives 4, 0 and 6, while borders of 6 and 6 over 100 give 6, 88 and 6.
    if (a + b > length && a + b > 0) {
        float k = length / (a + b);
        a *= k;
        b *= k;
    }
    out[0] = a;
    out[1] = length - a - b;
    out[2] = b;
}

} // namespace

NinePart ninePart(const SkinPiece& p, float left, float top, float width, float height) {
    if (width < p.left + p.right || height < p.top + p.bottom) {
        // Too small for the borders (a check box): the whole piece, scaled, in the centre cell.
        NinePart n{};
        for (auto& c : n.cells) c = {float(p.x), float(p.y), 0, 0, left, top, 0, 0};
        n.cells[8] = {float(p.x), float(p.y), float(p.width), float(p.height), left, top, width, height};
        return n;
    }
    float sw[3] = {float(p.left), float(p.width - p.left - p.right), float(p.right)};
    float sh[3] = {float(p.top), float(p.height - p.top - p.bottom), float(p.bottom)};
    float tw[3], th[3];
    split(width, float(p.left), float(p.right), tw);
    split(height, float(p.top), float(p.bottom), th);
    // For a piece at x 10 that is 32 wide with 8-pixel sides, the source columns start at 10, 18
    // and 34. Over a target at left 0 that is 100 wide, they land at 0, 8 and 92, with widths 8,
    // 84 and 8.
    float sx[3] = {float(p.x), p.x + sw[0], p.x + sw[0] + sw[1]};
    float sy[3] = {float(p.y), p.y + sh[0], p.y + sh[0] + sh[1]};
    float tx[3] = {left, left + tw[0], left + tw[0] + tw[1]};
    float ty[3] = {top, top + th[0], top + th[0] + th[1]};
    // Corners, edges, centre.
    static const int order[9][2] = {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 0},
                                    {0, 1}, {2, 1}, {1, 2}, {1, 1}};
    NinePart n{};
    for (int i = 0; i < 9; ++i) {
        // Each order entry is a (column, row) pair into the three-by-three grid.
        int c = order[i][0], r = order[i][1];
        n.cells[i] = {sx[c], sy[r], sw[c], sh[r], tx[c], ty[r], tw[c], th[r]};
    }
    return n;
}

} // namespace vx
