/*
 * Paints the desktop icon as a bitmap of any size and writes a matching SVG, both from one layout
 * given on a unit square and scaled to pixels. The PNG shades each planet per pixel from its
 * planet skin, lit from the upper left. The SVG stands in for that with a radial gradient built
 * from the skin's mean colour. Both seed AssetRandom with 4242 and draw x, y and brightness in the
 * same order, so their stars share positions and strengths.
 */
#include "icon_images.h"

#include "asset_random.h"
#include "canvas.h"
#include "planet_skins.h"
#include "shapes.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace vx::assetgen {

namespace {

// The picture on a 1 × 1 square, y downward; both the bitmaps and the SVG are drawn from it.
struct IconPlanet {
    // This value is also passed to planetSurface.
    int kind; // index into planetKinds
    float x, y, radius;
    // Turn of the globe about its axis, so the side shown is a lively one.
    float spin;
};
// The first planet is larger and lower left, the second smaller and upper right. At 256 px the
// first is centred at (79.4, 176.6) with a radius of about 56.
constexpr IconPlanet kPlanets[2] = {{2, 0.31f, 0.69f, 0.22f, 1.9f}, {3, 0.77f, 0.25f, 0.13f, 0.6f}};
// This is the corner radius as a fraction of the side: 41 px at 256.
constexpr float kTileRadius = 0.16f;
const Colour kSkyTop = rgb(0.05f, 0.04f, 0.13f), kSkyBottom = rgb(0.01f, 0.01f, 0.03f);
// The game's links: blue, lit by their asteroids of rock.
const Colour kLink = rgb(0.25f, 0.55f, 1.0f), kRock = rgb(0.55f, 0.38f, 0.28f);
// This vector is not unit length; lightAt divides by its length.
constexpr float kLight[3] = {-0.55f, -0.6f, 0.58f}; // toward the viewer, from the upper left
constexpr int kRocks = 3;

sdf::P rockAt(int k) {
    const IconPlanet &a = kPlanets[0], &b = kPlanets[1];
    // Rocks lie at t = 0.45, 0.57 and 0.69 along the link from the first planet to the second. For
    // k = 0 that is (0.517, 0.492).
    float t = 0.45f + 0.12f * k;
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

float lightAt(float nx, float ny, float nz) {
    float l = std::sqrt(kLight[0] * kLight[0] + kLight[1] * kLight[1] + kLight[2] * kLight[2]);
    float d = (nx * kLight[0] + ny * kLight[1] + nz * kLight[2]) / l;
    // There is an ambient floor of 0.12 and a peak of 1.07 facing the light. A surface facing away
    // gets only the floor.
    return 0.12f + 0.95f * std::max(0.0f, d);
}

// The planet's mean colour over its whole sphere, for the vector picture.
Colour meanSurface(int kind) {
    PlanetSurface surface = planetSurface(kind);
    Colour sum = rgb(0, 0, 0);
    // Latitudes are sampled at cell centres, so no sample falls exactly on a pole. Each sample is
    // weighted by cos(lat) because rings shrink toward the poles, and the total weight is kept in
    // sum.a for the final division.
    for (int i = 0; i < 24; ++i)
        for (int j = 0; j < 48; ++j) {
            float lat = (i + 0.5f) / 24 * 3.14159265f - 1.5707963f, lon = j / 48.0f * 6.2831853f;
            float w = std::cos(lat);
            Colour c = surface(w * std::cos(lon), std::sin(lat), w * std::sin(lon));
            sum.r += c.r * w, sum.g += c.g * w, sum.b += c.b * w;
            sum.a += w;
        }
    return rgb(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a);
}

std::string hex(const Colour& c) {
    char text[8];
    // Each channel is clamped, so values scaled above 1 become 255. For example, 0.5 rounds to
    // 128, which is written as 80.
    auto byte = [](float v) { return int(std::lround(clamp01(v) * 255)); };
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

} // namespace

bool writeIconPng(const std::string& dir, int size) {
    const float s = float(size);
    Canvas c(size, size);
    // Converts a unit-square coordinate to pixels.
    auto at = [s](float u) { return u * s; };
    // The sky tile with a faint glow where the planets are, and a few stars.
    auto tile = [&](float x, float y) {
        // The half-sizes are inset by 0.5 px so the antialiased edge stays inside the bitmap.
        return sdf::box(x, y, {s / 2, s / 2}, s / 2 - 0.5f, s / 2 - 0.5f, at(kTileRadius));
    };
    c.fill(tile, [&](float, float y) { return mix(kSkyTop, kSkyBottom, y / s); });
    AssetRandom rnd(4242);
    for (int k = 0; k < 40; ++k) {
        int x = int(rnd.range(0.08f, 0.92f) * s), y = int(rnd.range(0.08f, 0.92f) * s);
        float w = rnd.range(0.25f, 0.9f);
        // Only stars whose pixel centre lies more than 1 px inside the rounded tile are drawn. The
        // SVG writes all 40.
        if (tile(x + 0.5f, y + 0.5f) < -1)
            c.addAt(x, y, rgb(0.8f, 0.85f, 1.0f), w);
    }
    // The link between the two planets, glowing, with its asteroids on it.
    sdf::P a{at(kPlanets[0].x), at(kPlanets[0].y)}, b{at(kPlanets[1].x), at(kPlanets[1].y)};
    // The width has a floor of 0.9 px: at 48 px the scaled width would be 0.58.
    float width = std::max(0.9f, s * 0.012f);
    c.glow([&](float x, float y) { return sdf::segment(x, y, a, b, width); }, scaled(kLink, 0.5f),
           s * 0.025f);
    c.fill([&](float x, float y) { return sdf::segment(x, y, a, b, width); }, kLink);
    for (int k = 0; k < kRocks; ++k) {
        sdf::P r = rockAt(k);
        c.fill(
            [&](float x, float y) {
                return sdf::circle(x, y, {at(r.x), at(r.y)}, s * 0.024f);
            },
            [&](float x, float y) {
                float shade =
                    1.2f - 0.6f * clamp01(((x - at(r.x)) + (y - at(r.y))) / (s * 0.05f) + 0.5f);
                return scaled(kRock, shade);
            });
    }
    // Each planet: its skin seen from the front, lit from the upper left, with a thin haze.
    for (const IconPlanet& p : kPlanets) {
        PlanetSurface surface = planetSurface(p.kind);
        sdf::P centre{at(p.x), at(p.y)};
        float r = at(p.radius);
        c.glow([&](float x, float y) { return sdf::circle(x, y, centre, r); }, scaled(kLink, 0.25f),
               s * 0.02f);
        c.fill([&](float x, float y) { return sdf::circle(x, y, centre, r); },
               [&](float x, float y) {
                   float nx = (x - centre.x) / r, ny = (y - centre.y) / r;
                   // Taking the max guards edge pixels just outside r, where the square root's
                   // argument would go negative.
                   float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
                   // The globe tilted a little toward the viewer, then turned by its spin.
                   float gy = -ny * 0.94f + nz * 0.34f, gz0 = ny * 0.34f + nz * 0.94f;
                   // The tilt negates ny because image y runs down while the skin's y runs up. Its
                   // 0.94 and 0.34 act as a cosine and sine pair, keeping unit length. The spin
                   // then turns the globe about the vertical axis; with spin = 0, gx = nx.
                   float gx = nx * std::cos(p.spin) + gz0 * std::sin(p.spin);
                   float gz = -nx * std::sin(p.spin) + gz0 * std::cos(p.spin);
                   Colour skin = surface(gx, gy, gz);
                   // The rim term is 0 at the disc's centre and 1 at its edge. At nz = 0.5 it is
                   // 0.125, which mixes in about 6% of the blue haze.
                   float rim = std::pow(1 - nz, 3.0f);
                   return mix(scaled(skin, lightAt(nx, ny, nz)), rgb(0.5f, 0.7f, 1.0f), rim * 0.5f);
               });
    }
    return c.writePng(dir + "/icons/vortalix3d-" + std::to_string(size) + ".png",
                      AlphaOut::Straight);
}

bool writeIconSvg(const std::string& dir) {
    const float s = 256;
    std::ostringstream svg;
    svg.setf(std::ios::fixed);
    // Fixed notation with one decimal, so 5.12 is written as 5.1.
    svg.precision(1);
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n"
        << "  <title>Vortalix 3D</title>\n  <defs>\n"
        << "    <linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
        << "      <stop offset=\"0\" stop-color=\"" << hex(kSkyTop) << "\"/>\n"
        << "      <stop offset=\"1\" stop-color=\"" << hex(kSkyBottom) << "\"/>\n"
        << "    </linearGradient>\n"
        << "    <filter id=\"glow\" x=\"-50%\" y=\"-50%\" width=\"200%\" height=\"200%\">\n"
        << "      <feGaussianBlur stdDeviation=\"" << s * 0.02f << "\"/>\n"
        << "    </filter>\n";
    for (const IconPlanet& p : kPlanets) {
        Colour mean = meanSurface(p.kind);
        // The gradient ids are the kinds' names. The centre at (0.35, 0.32) places the highlight
        // upper left, as in the bitmap.
        svg << "    <radialGradient id=\"" << planetKinds[p.kind]
            << "\" cx=\"0.35\" cy=\"0.32\" r=\"0.75\">\n"
            << "      <stop offset=\"0\" stop-color=\"" << hex(scaled(mean, 1.35f)) << "\"/>\n"
            << "      <stop offset=\"0.55\" stop-color=\"" << hex(scaled(mean, 0.85f)) << "\"/>\n"
            << "      <stop offset=\"1\" stop-color=\"" << hex(scaled(mean, 0.15f)) << "\"/>\n"
            << "    </radialGradient>\n";
    }
    svg << "  </defs>\n"
        << "  <rect x=\"0.5\" y=\"0.5\" width=\"255\" height=\"255\" rx=\"" << s * kTileRadius
        << "\" fill=\"url(#sky)\"/>\n";
    AssetRandom rnd(4242);
    for (int k = 0; k < 40; ++k) {
        // The call order here matches writeIconPng's, but the values stay fractional, without
        // truncation to pixels.
        float x = rnd.range(0.08f, 0.92f) * s, y = rnd.range(0.08f, 0.92f) * s;
        float w = rnd.range(0.25f, 0.9f);
        svg << "  <circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"0.8\" fill=\"#ccd9ff\" "
            << "opacity=\"" << w << "\"/>\n";
    }
    const IconPlanet &a = kPlanets[0], &b = kPlanets[1];
    // Draws the link once wide, faded and blurred as a glow, then once narrow on top.
    auto line = [&](float width, const char* extra) {
        svg << "  <line x1=\"" << a.x * s << "\" y1=\"" << a.y * s << "\" x2=\"" << b.x * s
            << "\" y2=\"" << b.y * s << "\" stroke=\"" << hex(kLink) << "\" stroke-width=\""
            << width << "\" stroke-linecap=\"round\"" << extra << "/>\n";
    };
    line(s * 0.05f, " opacity=\"0.6\" filter=\"url(#glow)\"");
    line(s * 0.024f, "");
    for (int k = 0; k < kRocks; ++k) {
        sdf::P r = rockAt(k);
        // The rock radius is 0.024 × size, as in the bitmap.
        svg << "  <circle cx=\"" << r.x * s << "\" cy=\"" << r.y * s << "\" r=\"" << s * 0.024f
            << "\" fill=\"" << hex(kRock) << "\"/>\n";
    }
    // The planets are written last, so they cover the link's ends.
    for (const IconPlanet& p : kPlanets)
        svg << "  <circle cx=\"" << p.x * s << "\" cy=\"" << p.y * s << "\" r=\"" << p.radius * s
            << "\" fill=\"url(#" << planetKinds[p.kind] << ")\"/>\n";
    svg << "</svg>\n";
    // Binary mode keeps each newline as a single \n on every platform.
    std::ofstream out(dir + "/icons/vortalix3d.svg", std::ios::binary);
    out << svg.str();
    // Returns false if the file could not be opened or written.
    return bool(out.flush());
}

} // namespace vx::assetgen
