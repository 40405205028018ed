#include "pointer_images.h"

#include "canvas.h"
#include "shapes.h"

#include <cmath>
#include <vector>

namespace vx::assetgen {

namespace {

constexpr int kSize = 48;
constexpr float kPi = 3.14159265f;
using sdf::P;

// Glow, translucent body and bright outline: every pointer is drawn the same way.
void glowShape(Canvas& c, const Canvas::Shape& s, Colour col, float body = 0.3f) {
    c.glow(s, scaled(col, 0.25f), 2.0f);
    c.fill(s, scaled(col, body));
    c.fill([&](float x, float y) { return std::fabs(s(x, y) + 0.7f) - 0.7f; }, col);
}

// The classic arrow with its tip on the hot spot.
std::vector<P> arrow(float dx = 0, float dy = 0) {
    std::vector<P> v = {{12, 12}, {12, 36},       {18, 30.5f}, {23, 40},
                        {27, 38}, {22.5f, 28.5f}, {30.5f, 28}};
    for (P& p : v)
        p.x += dx, p.y += dy;
    return v;
}

void drawArrow(Canvas& c, Colour col, float body) {
    std::vector<P> a = arrow();
    glowShape(
        c, [&](float x, float y) { return sdf::polygon(x, y, a); }, col, body);
}

void drawPressed(Canvas& c) {
    const Colour gold = rgb(1.0f, 0.78f, 0.3f);
    c.fill(
        [](float x, float y) {
            return sdf::ring(x, y, {12, 12}, 7, 0.7f);
        },
        withAlpha(gold, 0.7f));
    std::vector<P> a = arrow(1, 1);
    glowShape(
        c, [&](float x, float y) { return sdf::polygon(x, y, a); }, gold, 0.6f);
}

// Open scissors: blades meet on the hot spot, finger rings toward the lower right.
void drawScissors(Canvas& c) {
    const Colour red = rgb(1.0f, 0.35f, 0.2f);
    P pivot{23, 23};
    const float toTip = std::atan2(12 - pivot.y, 12 - pivot.x);
    for (int side : {-1, 1}) {
        // each blade is one piece: tip on one side of the pivot, finger ring on the other
        float a = toTip + side * 0.42f, ca = std::cos(a), sa = std::sin(a);
        P tip{pivot.x + 17 * ca, pivot.y + 17 * sa};
        P ringC{pivot.x - 13 * ca, pivot.y - 13 * sa};
        P n{-sa, ca};
        std::vector<P> v = {{pivot.x + n.x * 3.0f, pivot.y + n.y * 3.0f},
                            tip,
                            {pivot.x - n.x * 3.0f, pivot.y - n.y * 3.0f}};
        auto blade = [=](float x, float y) {
            return std::min(
                sdf::polygon(x, y, v),
                sdf::segment(x, y, pivot, {ringC.x + 3.5f * ca, ringC.y + 3.5f * sa}, 1.4f));
        };
        glowShape(c, blade, red, 0.5f);
        glowShape(
            c, [=](float x, float y) { return sdf::ring(x, y, ringC, 4.0f, 1.2f); }, red, 0.0f);
    }
    c.fill([&](float x, float y) { return sdf::circle(x, y, pivot, 1.6f); }, rgb(1, 0.9f, 0.8f));
    // a spark at the cut
    c.glow(
        [](float x, float y) {
            return sdf::circle(x, y, {12, 12}, 0.5f);
        },
        rgb(1, 0.85f, 0.5f), 2.0f);
}

// Four arrows out from the middle: the window moves.
void drawMove(Canvas& c) {
    const Colour cyan = rgb(0.4f, 0.9f, 1.0f);
    P m{20, 20};
    auto shape = [=](float x, float y) {
        float d = std::min(sdf::segment(x, y, {m.x - 12, m.y}, {m.x + 12, m.y}, 1.2f),
                           sdf::segment(x, y, {m.x, m.y - 12}, {m.x, m.y + 12}, 1.2f));
        for (int k = 0; k < 4; ++k) {
            float a = k * kPi / 2, ca = std::cos(a), sa = std::sin(a);
            auto at = [&](float r, float s) {
                return P{m.x + ca * r - sa * s, m.y + sa * r + ca * s};
            };
            d = std::min(d, sdf::polygon(x, y, {at(17, 0), at(10, -5.5f), at(10, 5.5f)}));
        }
        return d;
    };
    glowShape(c, shape, cyan, 0.6f);
}

// Two curved arrows chasing each other round a circle: the camera turns.
void drawTurn(Canvas& c) {
    const Colour green = rgb(0.4f, 1.0f, 0.6f);
    P m{21, 21};
    const float r = 11;
    for (int k = 0; k < 2; ++k) {
        float a0 = k * kPi + 0.35f, a1 = a0 + kPi - 0.9f;
        std::vector<P> arc = sdf::arc(m, r, a0, a1);
        float ca = std::cos(a1), sa = std::sin(a1);
        P tipBase{m.x + r * ca, m.y + r * sa};
        P tangent{-sa, ca};
        std::vector<P> head = {{tipBase.x + tangent.x * 7, tipBase.y + tangent.y * 7},
                               {tipBase.x + ca * 5, tipBase.y + sa * 5},
                               {tipBase.x - ca * 5, tipBase.y - sa * 5}};
        glowShape(
            c,
            [=](float x, float y) {
                return std::min(sdf::polyline(x, y, arc, 1.4f), sdf::polygon(x, y, head));
            },
            green, 0.7f);
    }
}

// An hourglass: wait, the computer is about to cut.
void drawHourglass(Canvas& c) {
    const Colour amber = rgb(1.0f, 0.7f, 0.2f);
    P m{20, 22};
    std::vector<P> glass = {{m.x - 8, m.y - 11}, {m.x + 8, m.y - 11}, {m.x + 1.2f, m.y},
                            {m.x + 8, m.y + 11}, {m.x - 8, m.y + 11}, {m.x - 1.2f, m.y}};
    glowShape(
        c, [&](float x, float y) { return sdf::polygon(x, y, glass); }, amber, 0.15f);
    for (float dy : {-13.0f, 13.0f})
        glowShape(
            c,
            [=](float x, float y) {
                return sdf::box(x, y, {m.x, m.y + dy}, 10, 1.3f, 0.8f);
            },
            amber, 0.8f);
    // sand: a heap in the lower bulb and a thin stream
    std::vector<P> heap = {{m.x - 6, m.y + 10}, {m.x + 6, m.y + 10}, {m.x, m.y + 4}};
    c.fill([&](float x, float y) { return sdf::polygon(x, y, heap); }, rgb(1, 0.85f, 0.45f));
    std::vector<P> top = {{m.x - 4.5f, m.y - 6}, {m.x + 4.5f, m.y - 6}, {m.x, m.y - 1.5f}};
    c.fill([&](float x, float y) { return sdf::polygon(x, y, top); }, rgb(1, 0.85f, 0.45f));
    c.fill(
        [&](float x, float y) {
            return sdf::segment(x, y, {m.x, m.y - 2}, {m.x, m.y + 5}, 0.5f);
        },
        rgb(1, 0.85f, 0.45f));
}

// A broad arrow pointing up, centred so that the game can turn it toward any edge.
void drawDirection(Canvas& c) {
    const Colour white = rgb(0.8f, 0.95f, 1.0f);
    std::vector<P> a = {{24, 8}, {38, 23}, {30, 23}, {30, 38}, {18, 38}, {18, 23}, {10, 23}};
    glowShape(
        c, [&](float x, float y) { return sdf::polygon(x, y, a); }, white, 0.35f);
}

} // namespace

bool writePointer(const std::string& dir, int which) {
    Canvas c(kSize, kSize, rgb(0, 0, 0, 1));
    switch (which) {
    case 0:
        drawArrow(c, rgb(0.55f, 0.9f, 1.0f), 0.25f);
        break;
    case 1:
        drawScissors(c);
        break;
    case 2:
        drawMove(c);
        break;
    case 3:
        drawPressed(c);
        break;
    case 4:
        drawTurn(c);
        break;
    case 5:
        drawHourglass(c);
        break;
    default:
        drawDirection(c);
        break;
    }
    return c.writePng(dir + "/textures/" + kPointerNames[which] + ".png", AlphaOut::Intensity);
}

} // namespace vx::assetgen
