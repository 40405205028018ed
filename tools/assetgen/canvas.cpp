/*
 * Implements Canvas as a row-major float buffer holding four premultiplied values per pixel. fill
 * turns a shape's signed distance at each pixel centre into coverage and composites the shader's
 * colour over the canvas, while glow and addAt add light on top without occluding. writePng
 * converts the buffer to bytes by the chosen alpha mode and saves it with stb_image_write, whose
 * implementation is compiled in this file.
 */
#include "canvas.h"

#include <cmath>
#include <cstdint>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace vx::assetgen {

// The background is stored premultiplied, like everything else in the buffer.
Canvas::Canvas(int width, int height, Colour bg)
    : w_(width), h_(height), px_(size_t(width) * height * 4) {
    for (size_t i = 0; i < px_.size(); i += 4) {
        px_[i] = bg.r * bg.a;
        px_[i + 1] = bg.g * bg.a;
        px_[i + 2] = bg.b * bg.a;
        px_[i + 3] = bg.a;
    }
}

// Premultiplied "over": the new colour plus the old colour scaled by what the new alpha leaves.
void Canvas::blendPremultiplied(size_t i, float r, float g, float b, float a) {
    float k = 1.0f - a;
    px_[i] = r + px_[i] * k;
    px_[i + 1] = g + px_[i + 1] * k;
    px_[i + 2] = b + px_[i + 2] * k;
    px_[i + 3] = a + px_[i + 3] * k;
}

void Canvas::fill(const Shape& shape, Colour c, float softness) {
    fill(
        shape, [c](float, float) { return c; }, softness);
}

void Canvas::fill(const Shape& shape, const Shader& shader, float softness) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // Coverage is 0.5 on the edge; with softness 1 it reaches 1 half a pixel inside (d =
            // -0.5) and 0 half a pixel outside, and a larger softness widens that ramp.
            float cover = clamp01(0.5f - shape(px, py) / softness);
            if (cover <= 0)
                continue;
            Colour c = shader(px, py);
            float a = c.a * cover;
            blendPremultiplied((size_t(y) * w_ + x) * 4, c.r * a, c.g * a, c.b * a, a);
        }
}

void Canvas::glow(const Shape& shape, Colour c, float radius) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float d = shape(x + 0.5f, y + 0.5f);
            // Outside the shape the light falls off exponentially: at d = radius it is about 0.37,
            // and past about 9.2 radii it drops below 1e-4 and the pixel is skipped.
            float k = d <= 0 ? 1.0f : std::exp(-d / radius);
            if (k < 1e-4f)
                continue;
            addAt(x, y, c, k);
        }
}

void Canvas::addAt(int x, int y, Colour c, float weight) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return;
    size_t i = (size_t(y) * w_ + x) * 4;
    float a = c.a * weight;
    px_[i] += c.r * a;
    px_[i + 1] += c.g * a;
    px_[i + 2] += c.b * a;
    // Colour keeps adding and may pass 1 until writePng clamps it, while alpha is capped at 1.
    px_[i + 3] = std::min(1.0f, px_[i + 3] + a);
}

void Canvas::paint(const Shader& shader) {
    // A distance of -1 everywhere gives full coverage, so the shader is composited over every
    // pixel.
    fill([](float, float) { return -1.0f; }, shader);
}

Colour Canvas::at(int x, int y) const {
    size_t i = (size_t(y) * w_ + x) * 4;
    float a = px_[i + 3];
    // Colour cannot be recovered from a pixel with no alpha, so transparent black is returned.
    if (a <= 0)
        return rgb(0, 0, 0, 0);
    return {px_[i] / a, px_[i + 1] / a, px_[i + 2] / a, a};
}

void Canvas::set(int x, int y, Colour c) {
    size_t i = (size_t(y) * w_ + x) * 4;
    px_[i] = c.r * c.a;
    px_[i + 1] = c.g * c.a;
    px_[i + 2] = c.b * c.a;
    px_[i + 3] = c.a;
}

// Straight divides the colour by alpha, Opaque keeps the premultiplied colour, which is the
// picture over black, at alpha 1, and Intensity sets alpha to the brightest clamped channel.
bool Canvas::writePng(const std::string& path, AlphaOut mode) const {
    std::vector<uint8_t> out(size_t(w_) * h_ * 4);
    auto byte = [](float v) { return uint8_t(std::lround(clamp01(v) * 255.0f)); };
    for (size_t i = 0; i < out.size(); i += 4) {
        float r = px_[i], g = px_[i + 1], b = px_[i + 2], a = px_[i + 3];
        if (mode == AlphaOut::Straight && a > 0) {
            r /= a, g /= a, b /= a;
        }
        if (mode == AlphaOut::Opaque)
            a = 1;
        if (mode == AlphaOut::Intensity)
            a = std::max({clamp01(r), clamp01(g), clamp01(b)});
        out[i] = byte(r), out[i + 1] = byte(g), out[i + 2] = byte(b), out[i + 3] = byte(a);
    }
    return stbi_write_png(path.c_str(), w_, h_, 4, out.data(), w_ * 4) != 0;
}

} // namespace vx::assetgen
