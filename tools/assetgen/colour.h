/*
 * Colour helpers for the asset generator: a straight-alpha colour, linear mixing and scaling,
 * clamping, smoothstep, and a piecewise-linear Ramp that maps a value in [0, 1] to a colour.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace vx::assetgen {

// A straight (not premultiplied) colour with components in [0, 1].
struct Colour {
    float r = 0, g = 0, b = 0, a = 1;
};

inline Colour rgb(float r, float g, float b, float a = 1) {
    return {r, g, b, a};
}
inline Colour mix(const Colour& x, const Colour& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}
inline Colour scaled(const Colour& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
inline Colour withAlpha(const Colour& c, float a) {
    return {c.r, c.g, c.b, a};
}
inline float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// Hermite easing between the edges; for e0 = 0, e1 = 1 and x = 0.25 it gives 0.15625.
inline float smoothstep(float e0, float e1, float x) {
    float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Piecewise-linear colour ramp over [0, 1] through evenly or explicitly spaced stops.
struct Ramp {
    struct Stop {
        float at;
        Colour colour;
    };
    // Room for eight stops only: callers must add no more than eight, in increasing order of at.
    Stop stops[8];
    int count = 0;

    Ramp& add(float at, Colour c) {
        stops[count++] = {at, c};
        return *this;
    }
    // Values before the first stop or after the last take that stop's colour. Between stops at 0
    // and 0.5, t = 0.25 gives the two colours mixed half and half.
    Colour operator()(float t) const {
        if (t <= stops[0].at)
            return stops[0].colour;
        for (int i = 1; i < count; ++i)
            if (t <= stops[i].at)
                return mix(stops[i - 1].colour, stops[i].colour,
                           (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
        return stops[count - 1].colour;
    }
};

} // namespace vx::assetgen
