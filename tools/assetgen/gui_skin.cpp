#include "gui_skin.h"

#include "canvas.h"
#include "shapes.h"

#include <cstdio>
#include <vector>

namespace vx::assetgen {

namespace {

constexpr int kSize = 256;

// One nine-part piece: its rectangle in the texture and its fixed border widths.
struct Piece {
    const char* name;
    int x, y, w, h;
    int left, top, right, bottom;
};

// List order is the order of the layout file's lines.
const std::vector<Piece> kPieces = {
    {"form", 0, 0, 128, 128, 14, 30, 14, 14},
    {"panel", 128, 0, 64, 64, 10, 10, 10, 10},
    {"edit", 192, 0, 64, 32, 6, 6, 6, 6},
    {"checkbox_unchecked", 192, 32, 32, 32, 9, 9, 9, 9},
    {"checkbox_checked", 224, 32, 32, 32, 9, 9, 9, 9},
    {"button_up", 128, 64, 64, 32, 9, 9, 9, 9},
    {"button_down", 192, 64, 64, 32, 9, 9, 9, 9},
};

const Colour kLine = rgb(0.35f, 0.85f, 1.0f);
const Colour kDeep = rgb(0.025f, 0.045f, 0.10f);

// A frame with its top-left and bottom-right corners cut at 45°, inset by `in` pixels.
float chamfered(float x, float y, const Piece& p, float in, float cut) {
    float x0 = p.x + in, y0 = p.y + in, x1 = p.x + p.w - in, y1 = p.y + p.h - in;
    float d = sdf::box(x, y, {(x0 + x1) / 2, (y0 + y1) / 2}, (x1 - x0) / 2, (y1 - y0) / 2);
    // the two cut corners are half-planes x + y > const
    d = std::max(d, ((x0 + y0 + cut) - (x + y)) * 0.70710678f);
    d = std::max(d, ((x + y) - (x1 + y1 - cut)) * 0.70710678f);
    return d;
}

float outline(float x, float y, const Piece& p, float in, float cut, float half) {
    return std::fabs(chamfered(x, y, p, in, cut)) - half;
}

// The dark translucent body, a vertical gradient, a bright border and a faint inner line.
void drawFrame(Canvas& c, const Piece& p, Colour top, Colour bottom, Colour line, float cut) {
    c.fill([&](float x, float y) { return chamfered(x, y, p, 1.0f, cut); },
           [&](float, float y) { return mix(top, bottom, clamp01((y - p.y) / p.h)); });
    c.fill([&](float x, float y) { return outline(x, y, p, 1.5f, cut, 0.6f); }, line);
    c.fill([&](float x, float y) { return outline(x, y, p, 4.0f, cut - 1.5f, 0.4f); },
           withAlpha(line, 0.3f));
}

void drawForm(Canvas& c, const Piece& p) {
    // Opaque: the menu hides the scene in the menu view (the game view fades it through the
    // material), and the about box hides the panels it lies over.
    drawFrame(c, p, rgb(0.05f, 0.09f, 0.18f), kDeep, kLine, 10);
    // title band: a brighter strip under the top border with a glowing rule beneath
    c.fill([&](float x,
               float y) { return std::max(chamfered(x, y, p, 4.5f, 7.0f), y - (p.y + 25.0f)); },
           [&](float, float y) {
               return mix(rgb(0.12f, 0.30f, 0.50f), rgb(0.06f, 0.14f, 0.28f),
                          clamp01((y - p.y) / 25.0f));
           });
    c.fill(
        [&](float x, float y) {
            return sdf::box(x, y, {p.x + p.w / 2.0f, p.y + 26.5f}, p.w / 2.0f - 5, 0.6f);
        },
        kLine);
}

void drawCheck(Canvas& c, const Piece& p) {
    std::vector<sdf::P> tick = {
        {p.x + 9.5f, p.y + 16.5f}, {p.x + 14.0f, p.y + 21.5f}, {p.x + 23.0f, p.y + 10.0f}};
    auto shape = [&](float x, float y) { return sdf::polyline(x, y, tick, 1.6f); };
    c.fill([&](float x, float y) { return shape(x, y) - 2.0f; }, rgb(0.3f, 0.9f, 1.0f, 0.35f), 2);
    c.fill(shape, rgb(0.85f, 1.0f, 1.0f));
}

void drawPiece(Canvas& c, const Piece& p) {
    const std::string n = p.name;
    if (n == "form")
        drawForm(c, p);
    else if (n == "panel")
        drawFrame(c, p, rgb(0.04f, 0.08f, 0.16f, 0.7f), rgb(0.02f, 0.04f, 0.09f, 0.7f),
                  withAlpha(kLine, 0.75f), 6);
    else if (n == "edit")
        drawFrame(c, p, rgb(0.0f, 0.01f, 0.03f, 0.92f), rgb(0.02f, 0.05f, 0.10f, 0.92f),
                  withAlpha(kLine, 0.8f), 3);
    else if (n == "button_up")
        drawFrame(c, p, rgb(0.13f, 0.28f, 0.48f, 0.9f), rgb(0.04f, 0.10f, 0.22f, 0.9f), kLine, 6);
    else if (n == "button_down")
        drawFrame(c, p, rgb(0.10f, 0.42f, 0.62f, 0.95f), rgb(0.22f, 0.62f, 0.82f, 0.95f),
                  rgb(0.85f, 1.0f, 1.0f), 6);
    else {
        drawFrame(c, p, rgb(0.02f, 0.05f, 0.11f, 0.9f), rgb(0.05f, 0.10f, 0.20f, 0.9f), kLine, 4);
        if (n == "checkbox_checked")
            drawCheck(c, p);
    }
}

bool writeLayout(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f)
        return false;
    std::fputs(
        "# Vortalix 3D interface skin: the nine-part pieces of textures/gui.png.\n"
        "#\n"
        "# One piece per line, fields separated by spaces:\n"
        "#   name x y width height left top right bottom\n"
        "# x, y, width, height: the piece's rectangle in pixels of the 256 x 256 texture,\n"
        "#   from its top-left corner, y downward.\n"
        "# left, top, right, bottom: widths in pixels of the piece's fixed borders. The four\n"
        "#   corners are drawn unscaled, the four edges stretch along their length and the\n"
        "#   centre stretches both ways to fill the control.\n"
        "# Blank lines and lines starting with '#' are ignored.\n\n",
        f);
    for (const Piece& p : kPieces)
        std::fprintf(f, "%s %d %d %d %d %d %d %d %d\n", p.name, p.x, p.y, p.w, p.h, p.left, p.top,
                     p.right, p.bottom);
    return std::fclose(f) == 0;
}

} // namespace

bool writeGuiSkin(const std::string& dir) {
    Canvas c(kSize, kSize);
    for (const Piece& p : kPieces)
        drawPiece(c, p);
    return c.writePng(dir + "/textures/gui.png", AlphaOut::Straight) &&
           writeLayout(dir + "/layout/default.layout");
}

} // namespace vx::assetgen
