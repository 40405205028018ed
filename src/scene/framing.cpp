#include "scene/framing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vx {

bool FreeArea::contains(glm::vec2 p, float margin) const {
    if (p.x < left + margin || p.x > right - margin || p.y < top + margin ||
        p.y > bottom - margin)
        return false;
    for (const Hole& h : holes)
        if (glm::length(p - h.centre) < h.radius + margin) return false;
    return true;
}

namespace {

// The camera's axes: right, up and forward, at right angles.
struct Axes {
    glm::vec3 r, u, f;
};

Axes axesOf(const Lens& lens) {
    Axes a;
    a.f = glm::normalize(lens.forward);
    a.r = glm::cross(a.f, lens.up);
    // Looking straight up or down: any right will do.
    if (glm::length(a.r) < 1e-6f) a.r = glm::cross(a.f, glm::vec3(1, 0, 0));
    a.r = glm::normalize(a.r);
    a.u = glm::cross(a.r, a.f);
    return a;
}

// A point in the camera's terms, measured from the points' centre: across (a), up (b) and
// along the view (c).
struct Local {
    double a, b, c, radius;
};

// The sideways shifts (s across, t up) that keep every point inside the rectangle for a camera
// w behind the centre, as two ranges; empty ranges when none does.
struct Ranges {
    double sLow, sHigh, tLow, tHigh;
    bool fits() const { return sLow <= sHigh && tLow <= tHigh; }
};

} // namespace

Framing frameView(const std::vector<FramedPoint>& points, const Lens& lens, const FreeArea& area,
                  double minDistance) {
    if (points.empty()) return {glm::vec3(0.0f), minDistance};
    const Axes ax = axesOf(lens);
    glm::vec3 centre(0.0f);
    for (const FramedPoint& p : points) centre += p.position;
    centre /= static_cast<float>(points.size());
    std::vector<Local> local;
    local.reserve(points.size());
    for (const FramedPoint& p : points) {
        const glm::vec3 d = p.position - centre;
        local.push_back({glm::dot(d, ax.r), glm::dot(d, ax.u), glm::dot(d, ax.f), p.radius});
    }
    const double F = lens.focalPixels, cx = lens.width / 2.0, cy = lens.height / 2.0;
    // Each side of the rectangle as a slope: how far off the axis a point may be per unit of depth.
    const double kLeft = (area.left - cx) / F, kRight = (area.right - cx) / F;
    const double kTop = (cy - area.top) / F, kBottom = (cy - area.bottom) / F;
    // A point at depth z (in front of the camera) projects at cx + F (a - s) / z across; it stays
    // inside with its radius when a - s - radius >= kLeft z and a - s + radius <= kRight z.
    // Every side's slope is the same for all the points, so the tightest point of a side is the
    // same at any distance w: one pass finds the ranges at w = 0, and each w only shifts them.
    // The searches below ask for them a couple of hundred times a frame.
    const double inf = std::numeric_limits<double>::infinity();
    Ranges atZero{-inf, inf, -inf, inf};
    for (const Local& p : local) {
        atZero.sLow = std::max(atZero.sLow, p.a + p.radius - kRight * p.c);
        atZero.sHigh = std::min(atZero.sHigh, p.a - p.radius - kLeft * p.c);
        atZero.tLow = std::max(atZero.tLow, p.b + p.radius - kTop * p.c);
        atZero.tHigh = std::min(atZero.tHigh, p.b - p.radius - kBottom * p.c);
    }
    auto ranges = [&](double w) {
        return Ranges{atZero.sLow - kRight * w, atZero.sHigh - kLeft * w, atZero.tLow - kTop * w,
                      atZero.tHigh - kBottom * w};
    };
    auto placed = [&](double w) {
        const Ranges r = ranges(w);
        const double s = (r.sLow + r.sHigh) / 2, t = (r.tLow + r.tHigh) / 2;
        Framing fr;
        fr.target = centre + static_cast<float>(s) * ax.r + static_cast<float>(t) * ax.u;
        fr.distance = w;
        return fr;
    };
    // Whether every point, placed as placed(w) puts the camera, stays clear of the holes. The
    // camera's axes are the points' own: a point lands F (a - s) / z across and F (b - t) / z
    // up from the window's middle, z = c + w deep. This runs every frame and up to a hundred
    // times in a row, so it works on the points' local terms rather than projecting each one.
    auto clearOfHoles = [&](double w) {
        if (area.holes.empty()) return true;
        const Ranges r = ranges(w);
        const double s = (r.sLow + r.sHigh) / 2, t = (r.tLow + r.tHigh) / 2;
        for (const Local& p : local) {
            const double z = p.c + w;
            const double reach = F * p.radius / z;
            const double x = cx + F * (p.a - s) / z, y = cy - F * (p.b - t) / z;
            for (const FreeArea::Hole& h : area.holes) {
                const double dx = x - h.centre.x, dy = y - h.centre.y, room = h.radius + reach;
                if (dx * dx + dy * dy < room * room) return false;
            }
        }
        return true;
    };
    // Never so close that a point is at or behind the camera.
    double w = minDistance;
    for (const Local& p : local) w = std::max(w, p.radius + 1.0 - p.c);
    if (!ranges(w).fits()) {
        // The rectangle's constraints loosen steadily with the distance: bracket, then halve.
        double low = w, high = std::max(w, 1.0) * 2;
        for (int i = 0; i < 60 && !ranges(high).fits(); ++i) {
            low = high;
            high *= 2;
        }
        for (int i = 0; i < 50; ++i) {
            const double mid = (low + high) / 2;
            (ranges(mid).fits() ? high : low) = mid;
        }
        w = high;
    }
    // The holes sit in the corners; backing away draws the points in toward the middle.
    for (int i = 0; i < 120 && !clearOfHoles(w); ++i) w *= 1.02;
    return placed(w);
}

glm::vec2 projectThrough(const Framing& framing, const Lens& lens, const glm::vec3& point) {
    const Axes ax = axesOf(lens);
    const glm::vec3 eye = framing.target - static_cast<float>(framing.distance) * ax.f;
    const glm::vec3 d = point - eye;
    const double z = glm::dot(d, ax.f);
    const double F = lens.focalPixels;
    return {static_cast<float>(lens.width / 2.0 + F * glm::dot(d, ax.r) / z),
            static_cast<float>(lens.height / 2.0 - F * glm::dot(d, ax.u) / z)};
}

} // namespace vx
