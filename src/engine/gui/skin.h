#pragma once
// The nine-part pieces of the controls' skin texture, read from a layout file whose lines are
// "name x y width height left top right bottom" ('#' lines and blank lines skipped).
#include <map>
#include <string>
#include <vector>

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

// The pieces the controls draw: a layout without one of them is cut short or not a layout.
inline const std::vector<std::string>& skinPieceNames() {
    static const std::vector<std::string> names = {
        "form",      "panel", "edit", "checkbox_unchecked", "checkbox_checked", "button_up",
        "button_down"};
    return names;
}

// Reads the layout file into skin; false with a one-line reason naming the file when it is
// missing, not a regular file, has a line that is not a piece, or lacks a piece the controls
// draw. On failure the skin is left as it was.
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
