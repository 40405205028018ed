#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

// Signed distance functions in pixel coordinates: negative inside, zero on the edge.
namespace vx::assetgen::sdf {

struct P {
    float x, y;
};

inline float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

inline float circle(float x, float y, P c, float r) {
    return length(x - c.x, y - c.y) - r;
}

// Ellipse: close enough to a true distance for soft edges of a few pixels.
inline float ellipse(float x, float y, P c, float rx, float ry) {
    float nx = (x - c.x) / rx, ny = (y - c.y) / ry;
    float k = length(nx, ny);
    return (k - 1.0f) * std::min(rx, ry);
}

// Axis-aligned box given by its centre and half sizes, corners rounded by r.
inline float box(float x, float y, P c, float hx, float hy, float r = 0) {
    float qx = std::fabs(x - c.x) - hx + r, qy = std::fabs(y - c.y) - hy + r;
    return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// A line from a to b with round ends, half thickness r.
inline float segment(float x, float y, P a, P b, float r) {
    float px = x - a.x, py = y - a.y, bx = b.x - a.x, by = b.y - a.y;
    float h = std::clamp((px * bx + py * by) / (bx * bx + by * by + 1e-9f), 0.0f, 1.0f);
    return length(px - bx * h, py - by * h) - r;
}

inline float ring(float x, float y, P c, float r, float halfWidth) {
    return std::fabs(length(x - c.x, y - c.y) - r) - halfWidth;
}

// An open polyline of half thickness r.
inline float polyline(float x, float y, const std::vector<P>& pts, float r) {
    float d = 1e9f;
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        d = std::min(d, segment(x, y, pts[i], pts[i + 1], r));
    return d;
}

// A closed polygon, any winding, filled by the even-odd rule.
inline float polygon(float x, float y, const std::vector<P>& v) {
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        d = std::min(d, segment(x, y, v[j], v[i], 0));
        if ((v[i].y > y) != (v[j].y > y) &&
            x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -d : d;
}

// Points on a circular arc from angle a0 to a1 (radians, y downward), for polylines.
inline std::vector<P> arc(P c, float r, float a0, float a1, int steps = 24) {
    std::vector<P> pts;
    for (int i = 0; i <= steps; ++i) {
        float a = a0 + (a1 - a0) * float(i) / float(steps);
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

// Points on a quadratic curve from a to b bent toward control point k.
inline std::vector<P> curve(P a, P k, P b, int steps = 20) {
    std::vector<P> pts;
    for (int i = 0; i <= steps; ++i) {
        float t = float(i) / float(steps), u = 1 - t;
        pts.push_back({u * u * a.x + 2 * u * t * k.x + t * t * b.x,
                       u * u * a.y + 2 * u * t * k.y + t * t * b.y});
    }
    return pts;
}

} // namespace vx::assetgen::sdf
