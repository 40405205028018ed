/*
 * Draws one cartoon general's portrait, 120 × 80, in a player's uniform colours, either pleased or
 * displeased. writeGeneralFace picks the palette, then calls the draw helpers from the back layer
 * to the front: backdrop, body, head, cap, facial features, then a frame. Each fill covers what
 * came before it, so that order decides what shows. All shapes use fixed pixel coordinates centred
 * on x = 60.
 */
#include "general_faces.h"

#include "canvas.h"
#include "shapes.h"

#include <cmath>
#include <vector>

namespace vx::assetgen {

namespace {

// The helpers' coordinates are written for this size, so changing it does not rescale any shape.
constexpr int kW = 120, kH = 80;
using sdf::P;

// cloth fills the shoulders and cap crown, dark fills the collar and cap band, and backdrop tints
// the glow behind the head.
struct Uniform {
    Colour cloth, dark, backdrop;
};

// Indexed by player - 1, so player must be 1 or 2.
const Uniform kUniforms[2] = {
    {rgb(0.72f, 0.14f, 0.12f), rgb(0.42f, 0.06f, 0.06f), rgb(0.20f, 0.05f, 0.06f)},
    {rgb(0.36f, 0.26f, 0.78f), rgb(0.18f, 0.12f, 0.45f), rgb(0.07f, 0.06f, 0.22f)},
};

const Colour kSkin = rgb(0.96f, 0.78f, 0.62f);
const Colour kSkinShade = rgb(0.84f, 0.62f, 0.48f);
const Colour kGold = rgb(1.0f, 0.80f, 0.25f);
const Colour kInk = rgb(0.10f, 0.07f, 0.07f);
const Colour kWhisker = rgb(0.82f, 0.82f, 0.86f);

// Ten vertices alternate between the outer radius r1 (even i) and the inner radius r2 (odd i), 36°
// apart, starting straight up because y runs downward. For c = {60, 18} and r1 = 5.5, the first
// point is (60, 12.5), making a five-pointed star that points up.
std::vector<P> star(P c, float r1, float r2) {
    std::vector<P> v;
    for (int i = 0; i < 10; ++i) {
        float a = -1.5707963f + i * 0.62831853f, r = i % 2 ? r2 : r1;
        v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return v;
}

void drawBackdrop(Canvas& c, const Uniform& u) {
    c.paint([&](float x, float y) {
        // This is an elliptical falloff centred at (60, 36). At the centre v = 1, which gives the
        // full backdrop colour. At corner (0, 0), dx² + dy² ≈ 0.73 + 0.52 = 1.25, which clamps v
        // to 0 and leaves it near black.
        float dx = (x - 60) / 70, dy = (y - 36) / 50;
        float v = clamp01(1 - (dx * dx + dy * dy));
        return mix(rgb(0.02f, 0.02f, 0.04f), u.backdrop, v);
    });
    // a few stars behind the portrait
    const P dots[] = {{12, 10}, {28, 64}, {104, 14}, {96, 58}, {8, 44}, {112, 38}};
    for (P d : dots)
        c.glow([=](float x, float y) { return sdf::circle(x, y, d, 0.3f); },
               rgb(0.8f, 0.85f, 1, 0.7f), 0.9f);
}

void drawBody(Canvas& c, const Uniform& u) {
    // shoulders and collar
    c.fill([](float x, float y) { return sdf::ellipse(x, y, {60, 92}, 46, 26); }, u.cloth);
    c.fill(
        [](float x, float y) {
            return sdf::polygon(x, y, {{50, 64}, {70, 64}, {60, 78}});
        },
        u.dark);
    for (int side : {-1, 1}) {
        // The epaulettes sit at x = 27 and x = 93.
        P e{60 + side * 33.0f, 72};
        c.fill([=](float x, float y) { return sdf::ellipse(x, y, e, 11, 4.5f); }, kGold);
        for (int k = -2; k <= 2; ++k)
            c.fill(
                [=](float x, float y) {
                    // The fringe's ends are spaced 4 px apart at the top and 4.5 px at the bottom,
                    // so the five strands fan outward.
                    return sdf::segment(x, y, {e.x + k * 4.0f, e.y + 3}, {e.x + k * 4.5f, e.y + 8},
                                        0.8f);
                },
                kGold);
    }
    // medals
    c.fill([](float x, float y) { return sdf::box(x, y, {44, 74}, 4, 2); }, rgb(0.2f, 0.5f, 0.9f));
    c.fill([](float x, float y) { return sdf::circle(x, y, {44, 78}, 2.2f); }, kGold);
}

void drawHead(Canvas& c) {
    // The neck and ears go first, so the face ellipse drawn last hides their inner parts.
    c.fill([](float x, float y) { return sdf::ellipse(x, y, {60, 64}, 8, 8); }, kSkinShade);
    for (int side : {-1, 1})
        c.fill(
            [=](float x, float y) {
                return sdf::ellipse(x, y, {60 + side * 20.5f, 42}, 4, 6);
            },
            kSkinShade);
    c.fill([](float x, float y) { return sdf::ellipse(x, y, {60, 42}, 20, 23); }, kSkin);
}

void drawCap(Canvas& c, const Uniform& u) {
    // crown of the cap, band, visor and badge
    c.fill(
        [](float x, float y) {
            // Taking the max intersects the crown ellipse with the half-plane y ≤ 27, which cuts
            // it flat where the band sits.
            return std::max(sdf::ellipse(x, y, {60, 24}, 28, 12), y - 27.0f);
        },
        u.cloth);
    c.fill([](float x, float y) { return sdf::box(x, y, {60, 27}, 21, 3.2f, 1.5f); }, u.dark);
    c.fill([](float x, float y) { return sdf::box(x, y, {60, 27}, 21, 0.6f); }, kGold);
    c.fill(
        [](float x, float y) {
            // The term 30 - y is negative only below y = 30, so only the lower half of this
            // ellipse is kept, as the visor.
            return std::max(sdf::ellipse(x, y, {60, 30}, 23, 5), 30.0f - y);
        },
        kInk);
    std::vector<P> s = star({60, 18}, 5.5f, 2.3f);
    c.fill([&](float x, float y) { return sdf::polygon(x, y, s); }, kGold);
}

void drawFeatures(Canvas& c, bool pleased) {
    for (int side : {-1, 1}) {
        P eye{60 + side * 8.0f, pleased ? 40.5f : 41.0f};
        if (pleased) {
            // happy eyes: closed upward arcs
            auto arc = sdf::arc(eye, 3.5f, 3.4f, 6.0f, 10);
            c.fill([=](float x, float y) { return sdf::polyline(x, y, arc, 1.0f); }, kInk);
        } else {
            c.fill([=](float x, float y) { return sdf::ellipse(x, y, eye, 3.6f, 3.0f); },
                   rgb(1, 1, 1));
            c.fill(
                [=](float x, float y) {
                    // The pupil moves 0.6 px toward the nose. For the left eye, side = -1 and
                    // eye.x = 52, so the pupil lands at 52.6.
                    return sdf::circle(x, y, {eye.x - side * 0.6f, eye.y + 0.4f}, 1.6f);
                },
                kInk);
        }
        // brows: raised and relaxed when pleased, pulled down to the nose when not
        P inner{60 + side * 3.5f, pleased ? 33.5f : 37.0f};
        // The outer ends stay at y = 33 in both moods, so only the inner end and the middle move.
        P outer{60 + side * 13.0f, pleased ? 33.0f : 33.0f};
        P mid{60 + side * 8.0f, pleased ? 31.5f : 35.0f};
        auto brow = sdf::curve(inner, mid, outer, 8);
        c.fill([=](float x, float y) { return sdf::polyline(x, y, brow, 1.5f); }, kWhisker);
        // cheeks
        if (pleased)
            c.fill(
                [=](float x, float y) {
                    return sdf::circle(x, y, {60 + side * 12.5f, 49}, 3.5f);
                },
                rgb(1.0f, 0.45f, 0.45f, 0.45f), 3);
    }
    // nose and moustache
    c.fill([](float x, float y) { return sdf::ellipse(x, y, {60, 46}, 3.2f, 3.8f); }, kSkinShade);
    for (int side : {-1, 1}) {
        // The tips end at y = 49 when pleased and droop to y = 54 when displeased.
        auto m = sdf::curve({60, 51}, {60 + side * 7.0f, 48.5f},
                            {60 + side * 13.0f, pleased ? 49.0f : 54.0f}, 10);
        c.fill([=](float x, float y) { return sdf::polyline(x, y, m, 2.0f); }, kWhisker);
    }
    // mouth: a smile or a frown under the moustache
    if (pleased) {
        std::vector<P> smile = {{52, 55}, {55, 59.5f}, {60, 61}, {65, 59.5f}, {68, 55}};
        c.fill([&](float x, float y) { return sdf::polygon(x, y, smile); },
               rgb(0.55f, 0.12f, 0.12f));
        // Intersecting the mouth with y ≤ 57 paints white teeth over its upper part, leaving dark
        // red below.
        c.fill([&](float x, float y) { return std::max(sdf::polygon(x, y, smile), y - 57.0f); },
               rgb(1, 1, 1));
    } else {
        // The middle control point at y = 53 sits above the ends at 59.5, which arches the line
        // into a frown.
        auto frown = sdf::curve({53.5f, 59.5f}, {60, 53.0f}, {66.5f, 59.5f}, 12);
        c.fill([&](float x, float y) { return sdf::polyline(x, y, frown, 1.1f); }, kInk);
        // a drop of sweat on the temple
        c.fill(
            [](float x, float y) {
                // The min of the two distances is their union: a circle topped by a triangle whose
                // apex is at y = 30. It sits at x = 78.5, just inside the face's right edge at 80.
                return std::min(sdf::circle(x, y, {78.5f, 36}, 2.2f),
                                sdf::polygon(x, y, {{76.4f, 35.3f}, {80.6f, 35.3f}, {78.5f, 30}}));
            },
            rgb(0.6f, 0.85f, 1.0f, 0.9f));
    }
}

} // namespace

bool writeGeneralFace(const std::string& dir, int player, bool pleased) {
    const Uniform& u = kUniforms[player - 1];
    // The canvas starts opaque black, under everything drawn after it.
    Canvas c(kW, kH, rgb(0, 0, 0, 1));
    drawBackdrop(c, u);
    drawBody(c, u);
    drawHead(c);
    drawCap(c, u);
    drawFeatures(c, pleased);
    // a thin frame that matches the menu's lines
    c.fill(
        [](float x, float y) {
            // The absolute box distance minus 0.6 is a thin ring along the box's edge. The box's
            // half-sizes of 59 × 39 put that edge 1 px inside each side.
            return std::fabs(sdf::box(x, y, {60, 40}, 59, 39, 4)) - 0.6f;
        },
        rgb(0.35f, 0.85f, 1.0f, 0.8f));
    // For example, player 2 displeased gives textures/gen2pascontent.png.
    std::string name = "gen" + std::to_string(player) + (pleased ? "content" : "pascontent");
    return c.writePng(dir + "/textures/" + name + ".png", AlphaOut::Opaque);
}

} // namespace vx::assetgen
