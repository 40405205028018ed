/*
 * Draws two 100×80 flag textures by layering anti-aliased signed-distance shapes on a Canvas,
 * where each fill covers the ones before it. A faint white sine sheen goes over each flag, and
 * both are written opaque.
 */
#include "flag_images.h"

#include "canvas.h"
#include "shapes.h"

#include <cmath>

namespace vx::assetgen {

namespace {

constexpr int kW = 100, kH = 80;
const Colour kBlue = rgb(0.0f, 0.14f, 0.49f);
const Colour kRed = rgb(0.81f, 0.07f, 0.15f);
const Colour kWhite = rgb(1, 1, 1);

// A slight sheen so the small flags look like cloth rather than flat blocks.
void sheen(Canvas& c) {
    c.paint([](float x, float y) {
        // s stays in [0, 1], so the sheen is white at up to 10% alpha in bands that run diagonally
        // across the flag.
        float s = 0.5f + 0.5f * std::sin(x / kW * 6.0f + y / kH * 1.5f);
        return rgb(1, 1, 1, 0.10f * s);
    });
}

} // namespace

bool writeEnglishFlag(const std::string& dir) {
    Canvas c(kW, kH, kBlue);
    const float diagW = 9, crossW = 13;
    // The fill order matters: white diagonals, then red diagonals, then the white cross, then the
    // narrower red cross, each painted over the last.
    c.fill(
        [&](float x, float y) {
            return std::min(sdf::segment(x, y, {0, 0}, {kW, kH}, diagW),
                            sdf::segment(x, y, {kW, 0}, {0, kH}, diagW));
        },
        kWhite);
    // thinner red diagonals set off the white ones' centre lines, a pattern of its own
    c.fill(
        [&](float x, float y) {
            // The red diagonals are shifted 3 pixels sideways from the white ones and are much
            // thinner, so white shows on both sides.
            return std::min(sdf::segment(x, y, {-3, 0}, {kW - 3, kH}, 2.5f),
                            sdf::segment(x, y, {kW + 3, 0}, {3, kH}, 2.5f));
        },
        kRed);
    c.fill(
        [&](float x, float y) {
            return std::min(sdf::box(x, y, {kW / 2.0f, kH / 2.0f}, crossW, kH),
                            sdf::box(x, y, {kW / 2.0f, kH / 2.0f}, kW, crossW));
        },
        kWhite);
    c.fill(
        [&](float x, float y) {
            // The red cross uses 0.6 of the white cross's thickness, leaving a white border along
            // each side.
            return std::min(sdf::box(x, y, {kW / 2.0f, kH / 2.0f}, crossW * 0.6f, kH),
                            sdf::box(x, y, {kW / 2.0f, kH / 2.0f}, kW, crossW * 0.6f));
        },
        kRed);
    sheen(c);
    return c.writePng(dir + "/textures/flag_english.png", AlphaOut::Opaque);
}

bool writeFrenchFlag(const std::string& dir) {
    Canvas c(kW, kH, kWhite);
    // Negative left of x = 33.3, so the left third turns blue; the next line is negative right of
    // 66.7 for the red third, and the white middle comes from the background.
    c.fill([](float x, float) { return x - kW / 3.0f; }, rgb(0.0f, 0.14f, 0.58f));
    c.fill([](float x, float) { return 2 * kW / 3.0f - x; }, rgb(0.94f, 0.16f, 0.22f));
    sheen(c);
    return c.writePng(dir + "/textures/flag_francais.png", AlphaOut::Opaque);
}

} // namespace vx::assetgen
