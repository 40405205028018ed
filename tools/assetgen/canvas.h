#pragma once

#include "colour.h"

#include <functional>
#include <string>
#include <vector>

namespace vx::assetgen {

// How the alpha channel is written to the PNG.
enum class AlphaOut {
    Straight,  // the canvas's own coverage
    Opaque,    // alpha 1 everywhere (images drawn without blending)
    Intensity, // alpha = brightest channel, colours kept as drawn on black (additive images)
};

// A float RGBA picture, premultiplied, that shapes are painted on with anti-aliased edges.
class Canvas {
  public:
    Canvas(int width, int height, Colour background = rgb(0, 0, 0, 0));

    int width() const { return w_; }
    int height() const { return h_; }

    // Signed distance in pixels from a pixel centre (x + 0.5, y + 0.5) to a shape's edge,
    // negative inside.
    using Shape = std::function<float(float x, float y)>;
    // Colour for a pixel centre, for gradients inside a shape.
    using Shader = std::function<Colour(float x, float y)>;

    // Paints the colour over the canvas where the shape lies, edges one pixel soft.
    void fill(const Shape& shape, Colour c, float softness = 1.0f);
    void fill(const Shape& shape, const Shader& shader, float softness = 1.0f);
    // Adds light: colour × exp(-distance outside / radius), inside at full strength.
    void glow(const Shape& shape, Colour c, float radius);
    // Adds colour × weight to one pixel (for stars and sparks).
    void addAt(int x, int y, Colour c, float weight = 1.0f);
    // Paints every pixel with the shader over what is there.
    void paint(const Shader& shader);

    Colour at(int x, int y) const;
    void set(int x, int y, Colour c);

    bool writePng(const std::string& path, AlphaOut mode) const;

  private:
    void blendPremultiplied(size_t i, float r, float g, float b, float a);
    int w_, h_;
    std::vector<float> px_;
};

} // namespace vx::assetgen
