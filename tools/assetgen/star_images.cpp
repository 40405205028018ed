#include "star_images.h"

#include "asset_random.h"
#include "canvas.h"
#include "noise.h"
#include "shapes.h"

#include <cmath>

namespace vx::assetgen {

namespace {

// A star of a few pixels: a Gaussian spot added with wrap-around so the tile stays seamless.
void splatWrapped(Canvas& c, float cx, float cy, float sigma, Colour col, float peak) {
    int reach = int(std::ceil(sigma * 3));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            int x = int(std::floor(cx)) + dx, y = int(std::floor(cy)) + dy;
            float ex = x + 0.5f - cx, ey = y + 0.5f - cy;
            float k = peak * std::exp(-(ex * ex + ey * ey) / (2 * sigma * sigma));
            c.addAt((x + c.width()) % c.width(), (y + c.height()) % c.height(), col, k);
        }
}

Colour starColour(AssetRandom& rnd) {
    float t = rnd.uniform();
    if (t < 0.25f)
        return rgb(0.75f, 0.85f, 1.0f);
    if (t < 0.45f)
        return rgb(1.0f, 0.9f, 0.75f);
    if (t < 0.52f)
        return rgb(1.0f, 0.75f, 0.6f);
    return rgb(1, 1, 1);
}

} // namespace

bool writeSkyTile(const std::string& dir) {
    constexpr int kSize = 512;
    AssetRandom rnd(2024);
    Noise noise(31337);
    Canvas c(kSize, kSize, rgb(0, 0, 0, 1));
    // Nebula: two faint colour clouds from noise that wraps with the tile.
    c.paint([&](float x, float y) {
        float u = x / kSize * 4, v = y / kSize * 4;
        float a = clamp01(noise.fbm(u, v, 0.5f, 5, 0.55f, 4, 4) * 0.9f + 0.05f);
        float b = clamp01(noise.fbm(u + 9, v + 3, 2.5f, 5, 0.55f, 4, 4) * 0.9f - 0.1f);
        Colour neb = rgb(0.22f * a + 0.05f * b, 0.05f * a + 0.06f * b, 0.20f * a + 0.20f * b);
        return withAlpha(neb, 0.8f);
    });
    // Stars: many faint ones, a few bright; the brightness follows a steep power law.
    for (int i = 0; i < 1100; ++i) {
        float x = rnd.range(0, kSize), y = rnd.range(0, kSize);
        float m = std::pow(rnd.uniform(), 6.0f);
        splatWrapped(c, x, y, 0.45f + 0.6f * m, starColour(rnd), 0.25f + 1.2f * m);
    }
    return c.writePng(dir + "/textures/stars.png", AlphaOut::Opaque);
}

bool writeStarSprite(const std::string& dir) {
    constexpr int kSize = 64;
    const float m = kSize / 2.0f;
    Canvas c(kSize, kSize, rgb(0, 0, 0, 1));
    c.paint([&](float x, float y) {
        float dx = (x - m) / m, dy = (y - m) / m;
        float r = std::sqrt(dx * dx + dy * dy);
        float core = std::exp(-r * r * 90.0f);
        float halo = std::exp(-r * r * 9.0f) * 0.45f;
        // faint cross-shaped rays, gone before the sprite's edge
        float rays = (std::exp(-std::fabs(dx) * 70) + std::exp(-std::fabs(dy) * 70)) *
                     std::exp(-r * 5) * 0.3f;
        float e = clamp01(core + halo + rays) * (1 - smoothstep(0.8f, 1.0f, r));
        return rgb(e, e * 0.96f, e * 0.88f + 0.12f * halo);
    });
    return c.writePng(dir + "/textures/star1.png", AlphaOut::Intensity);
}

} // namespace vx::assetgen
