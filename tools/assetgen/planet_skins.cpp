/*
 * Builds a colour function over the unit sphere for each of nine planet kinds and paints it into
 * equirectangular textures. planetSurface seeds a Noise from the kind number, and for two kinds
 * also a set of craters. It then returns a closure that computes latitude and hands the point to
 * that kind's entry in kSkins. Each skin mixes fbm noise, latitude bands, crater relief and colour
 * ramps. writePlanetSkin maps every pixel to a longitude and latitude, converts that to a point on
 * the sphere and samples the closure there.
 */
#include "planet_skins.h"

#include "asset_random.h"
#include "canvas.h"
#include "noise.h"

#include <cmath>
#include <vector>

namespace vx::assetgen {

namespace {

constexpr int kWidth = 512, kHeight = 256;
constexpr float kPi = 3.14159265f;

struct Dir {
    float x, y, z;
};

// A bowl with a raised rim, centred on a point of the sphere.
struct Crater {
    Dir centre;
    float radius; // as the cosine-free angle in radians
    float depth;
};

std::vector<Crater> scatterCraters(AssetRandom& rnd, int count, float minR, float maxR) {
    std::vector<Crater> cs;
    for (int i = 0; i < count; ++i) {
        // A uniform z in [-1, 1] with a uniform angle spreads centres evenly over the sphere; s is
        // the radius of the circle of latitude at height z.
        float z = rnd.range(-1, 1), a = rnd.range(0, 2 * kPi), s = std::sqrt(1 - z * z);
        // many small craters, few big ones
        float r = minR + (maxR - minR) * std::pow(rnd.uniform(), 3.0f);
        cs.push_back({{s * std::cos(a), z, s * std::sin(a)}, r, rnd.range(0.6f, 1.0f)});
    }
    return cs;
}

// Height change from all craters at a point: negative in bowls, positive on rims.
float craterRelief(const std::vector<Crater>& cs, Dir p) {
    float h = 0;
    for (const Crater& c : cs) {
        float dot = p.x * c.centre.x + p.y * c.centre.y + p.z * c.centre.z;
        // A dot below 0.5 means an angle over about 1.05 radians. With the largest radius used,
        // 0.32, that gives t above 3.2, beyond the 1.6 cut-off, so this cheap test drops no crater
        // that could contribute.
        if (dot < 0.5f)
            continue;
        // min keeps rounding from pushing dot above 1, where acos has no real result.
        float ang = std::acos(std::min(1.0f, dot));
        float t = ang / c.radius;
        if (t > 1.6f)
            continue;
        // Inside the bowl the floor rises from -0.8 × depth at the centre to a rim of 0.25 × depth
        // at t = 1. Outside, the rim falls back to 0 by t = 1.6. Both branches give 0.25 × depth
        // at t = 1, so the profile has no step.
        if (t < 1.0f)
            h += c.depth * (t * t - 1.0f) * 0.8f + c.depth * 0.25f * smoothstep(0.7f, 1.0f, t);
        else
            h += c.depth * 0.25f * (1.0f - smoothstep(1.0f, 1.6f, t));
    }
    return h;
}

Colour rocky(const Noise& n, const std::vector<Crater>& cs, Dir p, const Ramp& ramp, float k) {
    // k scales only the broad noise: mars's 0.7 gives larger features than mercury's 1.0.
    float base = n.fbm(p.x * 3 * k, p.y * 3 * k, p.z * 3 * k, 6);
    float fine = n.fbm(p.x * 24, p.y * 24, p.z * 24, 3);
    float h = 0.5f + 0.3f * base + 0.08f * fine + 0.22f * craterRelief(cs, p);
    return ramp(clamp01(h));
}

// Latitude bands bent by turbulence: the gas giants' look.
float bands(const Noise& n, Dir p, float lat, float count, float warp) {
    // Turbulence shifts the latitude before the sine, which bends the band edges. With count 11,
    // one band cycle covers 2π / 11 ≈ 0.57 radians of latitude.
    float w = n.fbm(p.x * 2.5f, p.y * 6.0f, p.z * 2.5f, 5) * warp;
    float s = std::sin((lat + w) * count);
    // Frequency 40 in y against 4 in x and z gives thin streaks that run along the bands.
    float fine = n.fbm(p.x * 4, p.y * 40, p.z * 4, 3) * 0.25f;
    return clamp01(0.5f + 0.45f * s + fine);
}

Colour mercury(const Noise& n, const std::vector<Crater>& cs, Dir p, float) {
    static const Ramp r = Ramp()
                              .add(0.0f, rgb(0.16f, 0.15f, 0.14f))
                              .add(0.45f, rgb(0.45f, 0.42f, 0.39f))
                              .add(0.7f, rgb(0.66f, 0.62f, 0.57f))
                              .add(1.0f, rgb(0.88f, 0.85f, 0.80f));
    return rocky(n, cs, p, r, 1.0f);
}

Colour venus(const Noise& n, const std::vector<Crater>&, Dir p, float lat) {
    // The inner fbm offsets the outer one's x coordinate, a domain warp that twists the cloud
    // pattern.
    float sw = n.fbm(p.x * 3 + 2.0f * n.fbm(p.x * 2, p.y * 2, p.z * 2, 4), p.y * 5, p.z * 3, 5);
    float b = clamp01(0.5f + 0.35f * std::sin(lat * 9 + sw * 3) + 0.2f * sw);
    static const Ramp r = Ramp()
                              .add(0.0f, rgb(0.62f, 0.42f, 0.18f))
                              .add(0.5f, rgb(0.86f, 0.70f, 0.42f))
                              .add(1.0f, rgb(0.98f, 0.92f, 0.74f));
    return r(b);
}

Colour earth(const Noise& n, const std::vector<Crater>&, Dir p, float lat) {
    // Subtracting 0.02 lowers the sea level slightly; negative values are ocean.
    float land = n.fbm(p.x * 1.3f, p.y * 1.3f, p.z * 1.3f, 7, 0.5f) - 0.02f;
    Colour c;
    if (land < 0) {
        // The water is lighter nearer the coast. At land = -0.2 the blend is 0.5, and at -0.4 or
        // below only the deep blue remains.
        c = mix(rgb(0.03f, 0.10f, 0.32f), rgb(0.08f, 0.30f, 0.58f), clamp01(1 + land * 2.5f));
    } else {
        float dry = clamp01(0.5f + n.fbm(p.x * 4, p.y * 4, p.z * 4, 4) * 0.8f -
                            0.6f * std::fabs(std::cos(lat)) * 0.3f);
        c = mix(rgb(0.14f, 0.36f, 0.12f), rgb(0.58f, 0.48f, 0.28f), dry);
        // Land above 0.35 fades toward grey rock and is fully grey at 0.7.
        c = mix(c, rgb(0.45f, 0.40f, 0.36f), smoothstep(0.35f, 0.7f, land));
    }
    // Ice starts at |lat| of 1.30 radians and is full by 1.40. The noise term wobbles the cap's
    // edge by up to about 0.08.
    float ice = smoothstep(1.30f, 1.40f, std::fabs(lat) + 0.08f * n.at(p.x * 8, p.y * 8, p.z * 8));
    c = mix(c, rgb(0.93f, 0.95f, 0.98f), ice);
    // Subtracting 0.1 leaves clear sky where the cloud noise is low. The white mix never passes
    // 0.85, so the surface always shows through.
    float cloud = n.fbm(p.x * 3 + 0.5f * std::sin(lat * 6), p.y * 6, p.z * 3, 6) - 0.1f;
    return mix(c, rgb(1, 1, 1), 0.85f * smoothstep(0.05f, 0.55f, cloud));
}

Colour mars(const Noise& n, const std::vector<Crater>& cs, Dir p, float lat) {
    static const Ramp r = Ramp()
                              .add(0.0f, rgb(0.28f, 0.10f, 0.05f))
                              .add(0.45f, rgb(0.62f, 0.26f, 0.11f))
                              .add(0.75f, rgb(0.80f, 0.44f, 0.22f))
                              .add(1.0f, rgb(0.92f, 0.66f, 0.45f));
    Colour c = rocky(n, cs, p, r, 0.7f);
    // Mars's caps are narrower than earth's and start at 1.42 radians of latitude.
    float ice = smoothstep(1.42f, 1.50f, std::fabs(lat) + 0.06f * n.at(p.x * 9, p.y * 9, p.z * 9));
    return mix(c, rgb(0.95f, 0.93f, 0.90f), ice);
}

Colour jupiter(const Noise& n, const std::vector<Crater>&, Dir p, float lat) {
    static const Ramp r = Ramp()
                              .add(0.0f, rgb(0.50f, 0.30f, 0.18f))
                              .add(0.35f, rgb(0.78f, 0.55f, 0.36f))
                              .add(0.65f, rgb(0.93f, 0.84f, 0.70f))
                              .add(1.0f, rgb(0.98f, 0.95f, 0.88f));
    Colour c = r(bands(n, p, lat, 11.0f, 0.16f));
    // the great storm: a reddish oval with a swirl around it
    float lon = std::atan2(p.z, p.x);
    // The storm is an ellipse in longitude and latitude, centred at (1.2, -0.36) with half widths
    // 0.45 and 0.17; d is 1 on its outline. Its longitude range stays clear of ±π, where atan2
    // jumps.
    float dx = (lon - 1.2f) / 0.45f, dy = (lat + 0.36f) / 0.17f;
    float d = std::sqrt(dx * dx + dy * dy);
    float swirl = 0.5f + 0.5f * std::sin(d * 9 + std::atan2(dy, dx) * 2);
    // The spot covers fully for d below 0.6 and has faded out by 1.1.
    float spot = 1 - smoothstep(0.6f, 1.1f, d);
    return mix(c, mix(rgb(0.72f, 0.30f, 0.18f), rgb(0.86f, 0.45f, 0.28f), swirl), spot);
}

Colour saturn(const Noise& n, const std::vector<Crater>&, Dir p, float lat) {
    static const Ramp r = Ramp()
                              .add(0.0f, rgb(0.70f, 0.58f, 0.38f))
                              .add(0.5f, rgb(0.88f, 0.78f, 0.56f))
                              .add(1.0f, rgb(0.97f, 0.92f, 0.76f));
    return r(bands(n, p, lat, 14.0f, 0.04f));
}

Colour uranus(const Noise& n, const std::vector<Crater>&, Dir p, float lat) {
    float b = bands(n, p, lat, 7.0f, 0.03f);
    Colour c = mix(rgb(0.52f, 0.80f, 0.84f), rgb(0.72f, 0.92f, 0.94f), 0.3f + 0.4f * b);
    return mix(c, rgb(0.86f, 0.97f, 0.98f), smoothstep(1.0f, 1.5f, std::fabs(lat)) * 0.6f);
}

Colour neptune(const Noise& n, const std::vector<Crater>&, Dir p, float lat) {
    float b = bands(n, p, lat, 9.0f, 0.06f);
    Colour c = mix(rgb(0.10f, 0.20f, 0.62f), rgb(0.28f, 0.46f, 0.90f), b);
    float lon = std::atan2(p.z, p.x);
    // Places a dark oval at longitude -2.0 and latitude -0.35, shaped the same way as jupiter's
    // storm.
    float dx = (lon + 2.0f) / 0.25f, dy = (lat + 0.35f) / 0.12f;
    c = mix(c, rgb(0.05f, 0.08f, 0.30f), 1 - smoothstep(0.6f, 1.0f, std::sqrt(dx * dx + dy * dy)));
    float streak = n.fbm(p.x * 3, p.y * 30, p.z * 3, 4);
    return mix(c, rgb(0.92f, 0.95f, 1.0f), smoothstep(0.45f, 0.8f, streak));
}

Colour sun(const Noise& n, const std::vector<Crater>&, Dir p, float) {
    float gran = n.fbm(p.x * 18, p.y * 18, p.z * 18, 4);
    float cells = 1 - std::fabs(n.at(p.x * 40, p.y * 40, p.z * 40));
    float flare = n.ridged(p.x * 3, p.y * 3, p.z * 3, 5);
    // ridged lies in [0, 1]. Subtracting 0.6 lets low crest values darken the surface and high
    // ones brighten it.
    float h = clamp01(0.55f + 0.25f * gran + 0.2f * cells * cells + 0.3f * (flare - 0.6f));
    static const Ramp r = Ramp()
                              .add(0.0f, rgb(0.85f, 0.30f, 0.02f))
                              .add(0.45f, rgb(1.0f, 0.62f, 0.10f))
                              .add(0.75f, rgb(1.0f, 0.86f, 0.35f))
                              .add(1.0f, rgb(1.0f, 0.98f, 0.85f));
    Colour c = r(h);
    float spot = n.fbm(p.x * 5 + 40, p.y * 5, p.z * 5, 3);
    return mix(c, rgb(0.45f, 0.12f, 0.02f), 0.8f * smoothstep(0.55f, 0.75f, spot));
}

using Skin = Colour (*)(const Noise&, const std::vector<Crater>&, Dir, float);
// Kind numbers index this table, so its order fixes which function paints each kind, and kind must
// be 0 to 8.
constexpr Skin kSkins[9] = {mercury, venus, earth, mars, jupiter, saturn, uranus, neptune, sun};

} // namespace

PlanetSurface planetSurface(int kind) {
    // Both seeds derive from kind, so each kind's texture is the same on every run and differs
    // from the other kinds.
    AssetRandom rnd(1000 + kind);
    Noise noise(uint32_t(77 + kind * 131));
    std::vector<Crater> craters;
    // Only kinds 0 and 3 get craters. The rest pass an empty vector, for which craterRelief
    // returns 0.
    if (kind == 0)
        craters = scatterCraters(rnd, 260, 0.02f, 0.32f);
    if (kind == 3)
        craters = scatterCraters(rnd, 70, 0.02f, 0.18f);
    // noise and craters are captured by value, so the returned function keeps its own copies after
    // planetSurface returns.
    return [noise, craters, kind](float x, float y, float z) {
        // Clamping y keeps asin inside its domain if the point lies slightly off the unit sphere.
        float lat = std::asin(std::clamp(y, -1.0f, 1.0f));
        return kSkins[kind](noise, craters, Dir{x, y, z}, lat);
    };
}

bool writePlanetSkin(const std::string& dir, int kind) {
    PlanetSurface surface = planetSurface(kind);
    Canvas c(kWidth, kHeight);
    // The longitude is sampled on the sphere itself, so the left and right edges meet.
    c.paint([&](float x, float y) {
        // x spans one full turn of longitude, and y runs from +π/2 at the top to -π/2 at the
        // bottom. For example, x = 256 and y = 64 give lon = π and lat = π/4.
        float lon = x / kWidth * 2 * kPi, lat = (0.5f - y / kHeight) * kPi;
        return surface(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
    });
    return c.writePng(dir + "/textures/" + planetKinds[kind] + ".png", AlphaOut::Opaque);
}

} // namespace vx::assetgen
