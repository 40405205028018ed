#pragma once
// The nine-part pieces of the controls' skin texture, read from a layout file whose lines are
// "name x y width height left top right bottom" ('#' lines and blank lines skipped).
#include <map>
#include <string>

namespace vx {

struct SkinPiece {
    // Rectangle in texture pixels from the top-left corner.
    int x = 0, y = 0, width = 0, height = 0;
    // Widths of the fixed borders: corners stay unscaled, edges and centre stretch.
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct GuiSkin {
    std::map<std::string, SkinPiece> pieces;
    // Size of the texture the pieces are cut from.
    int textureWidth = 256, textureHeight = 256;
    const SkinPiece* find(const std::string& name) const;
};

// Reads the layout file into skin; false with a reason when the file is missing or a line is
// not a piece (the pieces read before it are kept).
bool loadSkinLayout(const std::string& path, GuiSkin& skin, std::string& error);

// The nine source and target rectangles of a piece drawn over a target rectangle, corners
// first, then edges, then the centre. A target smaller than the borders gets the whole piece
// scaled into the centre cell, the other cells empty.
struct NinePart {
    struct Cell {
        float sx, sy, sw, sh;   // in texture pixels
        float tx, ty, tw, th;   // in window pixels
    };
    Cell cells[9];
};
NinePart ninePart(const SkinPiece& p, float left, float top, float width, float height);

} // namespace vx
