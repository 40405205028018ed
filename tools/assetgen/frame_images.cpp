#include "frame_images.h"

#include "canvas.h"
#include "noise.h"
#include "shapes.h"

#include <cmath>

namespace vx::assetgen {

// The strip is symmetric across its width, so it reads the same whichever way each of the
// four borders turns it.
bool writeBorder(const std::string& dir) {
    constexpr int kW = 16, kH = 256;
    Noise noise(808);
    Canvas c(kW, kH);
    c.paint([&](float x, float y) {
        float u = std::fabs(x / kW - 0.5f) * 2; // 0 at the middle, 1 at both edges
        float metal = 0.10f + 0.06f * (1 - u) + 0.02f * noise.at(x * 0.3f, y / kH * 32, 0, 0, 32);
        float core = std::exp(-u * u * 40) * 0.9f;
        float rim = std::exp(-(1 - u) * (1 - u) * 200) * 0.25f;
        // a notch every 32 pixels: the length divides by it, so the strip repeats cleanly
        float notch = y - 32.0f * std::floor(y / 32.0f);
        float light = notch >= 15 && notch < 17 ? 0.5f : 0;
        float v = metal + rim;
        return rgb(v + core * 0.30f + light * 0.2f * (1 - u), v * 1.1f + core * 0.80f,
                   v * 1.35f + core * 1.0f + light * 0.3f * (1 - u));
    });
    return c.writePng(dir + "/textures/bordure.png", AlphaOut::Opaque);
}

// The banner is stretched to the window's width, so its ornaments are horizontal rules, a
// centre plate and chevrons that stay pleasing when widened.
bool writeBanner(const std::string& dir) {
    constexpr int kW = 800, kH = 50;
    Noise noise(515);
    Canvas c(kW, kH);
    c.paint([&](float x, float y) {
        float v = y / kH;
        float shade = 0.5f + 0.5f * std::cos((v - 0.35f) * 3.0f);
        float grain = 0.015f * noise.at(x / 6, y / 2, 0.5f);
        Colour base = mix(rgb(0.02f, 0.03f, 0.07f), rgb(0.07f, 0.12f, 0.24f), shade);
        return rgb(base.r + grain, base.g + grain, base.b + grain);
    });
    const Colour line = rgb(0.35f, 0.85f, 1.0f);
    // rules along the top and bottom edges, brightest in the middle of the window
    auto fadeAcross = [&](float x) {
        return 0.35f + 0.65f * std::exp(-std::pow((x - 400) / 300, 2));
    };
    for (float yy : {2.5f, 46.5f})
        c.fill([&](float, float y) { return std::fabs(y - yy) - 0.7f; },
               [&](float x, float) { return withAlpha(line, fadeAcross(x)); });
    for (float yy : {6.0f, 43.0f})
        c.fill([&](float, float y) { return std::fabs(y - yy) - 0.4f; },
               [&](float x, float) { return withAlpha(line, 0.35f * fadeAcross(x)); });
    // centre plate: a long hexagon with a soft glow
    std::vector<sdf::P> plate = {{250, 25}, {272, 9}, {528, 9}, {550, 25}, {528, 41}, {272, 41}};
    auto plateShape = [&](float x, float y) { return sdf::polygon(x, y, plate); };
    c.glow(plateShape, rgb(0.05f, 0.18f, 0.3f, 0.35f), 6);
    c.fill(plateShape, [&](float, float y) {
        return mix(rgb(0.10f, 0.22f, 0.40f), rgb(0.03f, 0.07f, 0.15f), clamp01((y - 9) / 32));
    });
    c.fill([&](float x, float y) { return std::fabs(plateShape(x, y)) - 0.7f; }, line);
    // the plate's middle is left clear for the game's name, which the game writes on it; two
    // short rules close its ends
    for (int side : {-1, 1})
        c.fill(
            [&](float x, float y) { return sdf::box(x, y, {400 + side * 112.0f, 25}, 8, 0.5f); },
            withAlpha(line, 0.6f));
    // chevrons on both wings pointing away from the plate
    for (int side : {-1, 1})
        for (int k = 0; k < 5; ++k) {
            float cx = 400 + side * (175 + k * 16.0f);
            std::vector<sdf::P> ch = {
                {cx - side * 4.0f, 15}, {cx + side * 4.0f, 25}, {cx - side * 4.0f, 35}};
            c.fill([&](float x, float y) { return sdf::polyline(x, y, ch, 1.3f); },
                   withAlpha(line, 0.85f - 0.15f * k));
        }
    return c.writePng(dir + "/textures/banner.png", AlphaOut::Opaque);
}

} // namespace vx::assetgen
