/*
 * Paints a 256 × 256 tileable texture of four 128-pixel plates in a 2 × 2 grid and writes it as an
 * opaque PNG. Each pixel's grey level sums a per-plate tint, brushing noise and grain; seams and
 * corner rivets then reshape it. The fixed seeds give the same image on every run.
 */
#include "metal_image.h"

#include "asset_random.h"
#include "canvas.h"
#include "noise.h"

#include <cmath>

namespace vx::assetgen {

bool writeMetal(const std::string& dir) {
    constexpr int kSize = 256, kPlate = 128;
    Noise noise(4242);
    AssetRandom rnd(99);
    float plateTint[4];
    for (float& t : plateTint)
        t = rnd.range(-0.05f, 0.05f);
    Canvas c(kSize, kSize);
    c.paint([&](float x, float y) {
        // px and py pick the plate (0 or 1 for x, y in [0, 256)), which indexes plateTint as py *
        // 2 + px; lx and ly are the position inside that plate.
        int px = int(x) / kPlate, py = int(y) / kPlate;
        float lx = x - float(px * kPlate), ly = y - float(py * kPlate);
        // brushing: noise stretched along x, wrapping with the tile
        bool across = (px + py) % 2 == 1;
        float bu = across ? y : x, bv = across ? x : y;
        // The periods 2 and 64 equal the spans that bu / kSize * 2 and bv / kSize * 64 cover over
        // the tile, so the noise repeats at the tile's edges. Swapping u and v on alternate plates
        // turns their brushing by 90 degrees.
        float brush = noise.fbm(bu / kSize * 2, bv / kSize * 64, 0.3f, 4, 0.6f, 2, 64);
        float grain = noise.at(x / kSize * 32, y / kSize * 32, 1.7f, 32, 32);
        float v = 0.58f + plateTint[py * 2 + px] + 0.07f * brush + 0.04f * grain;
        // seams: a dark groove with a lit upper-left lip
        float edge = std::min({lx, ly, kPlate - lx, kPlate - ly});
        // Brightness drops to 55% on the plate border and is full again 2.5 pixels in.
        v *= 0.55f + 0.45f * smoothstep(0.5f, 2.5f, edge);
        if (lx > 1 && ly > 1 && (lx < 4 || ly < 4))
            v += 0.08f;
        // rivets: small domes near each corner, lit from the upper left
        for (float rx : {8.0f, float(kPlate) - 8})
            for (float ry : {8.0f, float(kPlate) - 8}) {
                float dx = lx - rx, dy = ly - ry, d = std::sqrt(dx * dx + dy * dy);
                // Inside 3.6 pixels the dome replaces v. At dx = dy = -2, 1 - (-4 / 5) clamps to
                // 1, giving 0.8. At dx = dy = 2 it gives 0.45 + 0.35 × 0.2 = 0.52. A 1-pixel ring
                // just outside is darkened to 70%.
                if (d < 3.6f)
                    v = 0.45f + 0.35f * clamp01(1 - (dx + dy) / 5.0f);
                else if (d < 4.6f)
                    v *= 0.7f;
            }
        return rgb(v * 0.95f, v * 0.98f, v * 1.05f);
    });
    return c.writePng(dir + "/textures/metal.png", AlphaOut::Opaque);
}

} // namespace vx::assetgen
