// The menu skin's layout file names every piece the controls draw, and each piece's
// rectangle and borders fit inside textures/gui.png over drawn pixels.
#include "asset_files.h"
#include "decoded_image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

struct Piece {
    // `x`, `y`, `w` and `h` give the piece's rectangle in gui.png pixels. `left`, `top`, `right`
    // and `bottom` are its border widths, which are not stretched.
    int x, y, w, h, left, top, right, bottom;
};

// Reads "name x y w h left top right bottom" lines; '#' lines and blank lines are skipped.
// Any other line is an error the test reports.
std::map<std::string, Piece> readLayout(const std::string& path, std::vector<std::string>& errors,
                                        int& pieceLines) {
    std::map<std::string, Piece> pieces;
    std::ifstream in(path);
    std::string line;
    pieceLines = 0;
    while (std::getline(in, line)) {
        // Blank lines, whitespace-only lines and '#' lines are skipped, even when the '#' is
        // indented.
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::istringstream fields(line);
        std::string name, extra;
        Piece p{};
        // A line needs a name and exactly eight integers, for example "button_up 0 0 32 16 4 4 4
        // 4". Too few fields, a non-number or a tenth token sends the line to `errors`.
        if (!(fields >> name >> p.x >> p.y >> p.w >> p.h >> p.left >> p.top >> p.right >>
              p.bottom) ||
            (fields >> extra)) {
            errors.push_back(line);
            continue;
        }
        // Counts every accepted line, while the map keeps only the last piece for a repeated name.
        // A duplicate therefore shows up as more lines than distinct pieces.
        ++pieceLines;
        pieces[name] = p;
    }
    return pieces;
}

TEST(SkinLayout, NamesEveryPieceOnceInsideTheTexture) {
    std::vector<std::string> errors;
    int lines = 0;
    auto pieces = readLayout(assetPath("layout/default.layout"), errors, lines);
    EXPECT_TRUE(errors.empty()) << "unreadable line: " << (errors.empty() ? "" : errors[0]);
    DecodedImage gui = decodeImage(assetPath("textures/gui.png"));
    ASSERT_TRUE(gui.loaded());
    const char* needed[] = {
        "form", "panel", "button_up", "button_down", "checkbox_checked", "checkbox_unchecked",
        "edit"};
    // Exactly seven accepted lines for the seven needed names means no name repeats and no extra
    // piece is listed.
    EXPECT_EQ(lines, 7) << "each piece once";
    for (const char* name : needed) {
        ASSERT_TRUE(pieces.count(name)) << name << " missing";
        const Piece& p = pieces[name];
        EXPECT_GE(p.x, 0) << name;
        EXPECT_GE(p.y, 0) << name;
        EXPECT_LE(p.x + p.w, gui.width) << name;
        EXPECT_LE(p.y + p.h, gui.height) << name;
        // the corners never overlap: some middle is left to stretch
        EXPECT_LT(p.left + p.right, p.w) << name;
        EXPECT_LT(p.top + p.bottom, p.h) << name;
        EXPECT_GT(p.left, 0) << name;
        EXPECT_GT(p.top, 0) << name;
        // the rectangle covers a drawn piece: its middle is painted and its frame line shows
        if (p.x + p.w <= gui.width && p.y + p.h <= gui.height) {
            EXPECT_GT(gui.channel(p.x + p.w / 2, p.y + p.h / 2, 3), 0.5f) << name;
            float edge = 0;
            // Scans the top border between the two corners. Brightness is weighted by alpha, so
            // transparent pixels with bright colour do not count.
            for (int x = p.x + p.left; x < p.x + p.w - p.right; ++x)
                for (int y = p.y; y < p.y + p.top; ++y)
                    edge = std::max(edge, gui.brightest(x, y) * gui.channel(x, y, 3));
            EXPECT_GT(edge, 0.6f) << name << " has no bright border along its top";
        }
    }
}

TEST(SkinLayout, PiecesDoNotOverlap) {
    std::vector<std::string> errors;
    int lines = 0;
    auto pieces = readLayout(assetPath("layout/default.layout"), errors, lines);
    ASSERT_FALSE(pieces.empty());
    for (auto a = pieces.begin(); a != pieces.end(); ++a)
        for (auto b = std::next(a); b != pieces.end(); ++b) {
            const Piece &p = a->second, &q = b->second;
            // Two rectangles are disjoint when one ends before the other begins on x or on y.
            // Edges that merely touch count as apart.
            bool apart =
                p.x + p.w <= q.x || q.x + q.w <= p.x || p.y + p.h <= q.y || q.y + q.h <= p.y;
            EXPECT_TRUE(apart) << a->first << " overlaps " << b->first;
        }
}

TEST(SkinLayout, CheckedAndUncheckedBoxesDiffer) {
    std::vector<std::string> errors;
    int lines = 0;
    auto pieces = readLayout(assetPath("layout/default.layout"), errors, lines);
    DecodedImage gui = decodeImage(assetPath("textures/gui.png"));
    ASSERT_TRUE(gui.loaded() && pieces.count("checkbox_checked") &&
                pieces.count("checkbox_unchecked"));
    const Piece &on = pieces["checkbox_checked"], &off = pieces["checkbox_unchecked"];
    // The two boxes must be the same size so they can be compared pixel for pixel at matching
    // offsets.
    ASSERT_EQ(on.w, off.w);
    ASSERT_EQ(on.h, off.h);
    double diff = 0;
    for (int y = 0; y < on.h; ++y)
        for (int x = 0; x < on.w; ++x)
            diff +=
                std::fabs(gui.brightest(on.x + x, on.y + y) - gui.brightest(off.x + x, off.y + y));
    // The mean difference in brightest channel per pixel must exceed 0.05.
    EXPECT_GT(diff / (on.w * on.h), 0.05) << "the tick must show";
}

} // namespace
