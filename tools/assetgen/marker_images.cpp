#include "marker_images.h"

#include "canvas.h"
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace vx::assetgen {

namespace {
constexpr float kPi = 3.14159265f;
}

// The halo is a textured sphere: its skin is laid round it from left to right, so the picture
// is rings of latitude and soft meridians that join at the left and right edges, brightest
// round the equator.
bool writeHoverHalo(const std::string& dir) {
    constexpr int kSize = 128;
    Canvas c(kSize, kSize, rgb(0, 0, 0, 1));
    c.paint([&](float x, float y) {
        float lon = x / kSize * 2 * kPi, lat = (y / kSize - 0.5f) * kPi;
        float rings = std::pow(0.5f + 0.5f * std::cos(lat * 10), 24.0f);
        float meridians = std::pow(0.5f + 0.5f * std::cos(lon * 8), 40.0f);
        float band = std::exp(-lat * lat * 10) * 0.5f; // brighter round the equator
        // The material lets a third of it through, added to the planet: it must be bright to
        // read as a halo at all.
        float e = std::min(1.0f, 0.55f + 0.9f * rings + 0.5f * meridians + band);
        // dark at the poles, where the lines crowd: from the side the halo reads as a ring
        e *= std::pow(std::cos(lat), 1.5f);
        return rgb(0.45f * e, 0.9f * e, 1.0f * e);
    });
    return c.writePng(dir + "/textures/planetesel.png", AlphaOut::Intensity);
}

bool writeTurnMarker(const std::string& dir) {
    constexpr int kSize = 128;
    const sdf::P m{64, 64};
    Canvas c(kSize, kSize, rgb(0, 0, 0, 1));
    const Colour gold = rgb(1.0f, 0.72f, 0.25f);
    // soft outer glow first, then the crisp strokes on top
    auto outer = [&](float x, float y) { return sdf::ring(x, y, m, 50, 1.5f); };
    c.glow(outer, scaled(gold, 0.35f), 5.0f);
    c.fill(outer, rgb(1.0f, 0.85f, 0.5f));
    auto inner = [&](float x, float y) { return sdf::ring(x, y, m, 36, 0.8f); };
    c.glow(inner, scaled(gold, 0.2f), 3.0f);
    c.fill(inner, withAlpha(gold, 0.8f));
    // four arrowheads pointing at the centre and twelve ticks: the marker reads as spinning
    for (int k = 0; k < 4; ++k) {
        float a = k * kPi / 2 + kPi / 4, ca = std::cos(a), sa = std::sin(a);
        auto at = [&](float r, float side) {
            return sdf::P{m.x + ca * r - sa * side, m.y + sa * r + ca * side};
        };
        std::vector<sdf::P> tri = {at(40, 0), at(56, -7), at(56, 7)};
        c.glow([&](float x, float y) { return sdf::polygon(x, y, tri); }, scaled(gold, 0.3f), 3);
        c.fill([&](float x, float y) { return sdf::polygon(x, y, tri); }, rgb(1, 0.9f, 0.6f));
    }
    for (int k = 0; k < 12; ++k) {
        float a = k * kPi / 6, ca = std::cos(a), sa = std::sin(a);
        sdf::P p0{m.x + ca * 22, m.y + sa * 22}, p1{m.x + ca * 30, m.y + sa * 30};
        c.fill([&](float x, float y) { return sdf::segment(x, y, p0, p1, 1.0f); },
               withAlpha(gold, 0.75f));
    }
    c.glow([&](float x, float y) { return sdf::circle(x, y, m, 2.5f); }, scaled(gold, 0.6f), 3);
    return c.writePng(dir + "/textures/score.png", AlphaOut::Intensity);
}

} // namespace vx::assetgen
