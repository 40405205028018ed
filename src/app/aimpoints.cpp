/*
 * Projects the board through the camera and measures free space on the screen. onScreen yields two
 * things: a disc for each uncaptured planet in front of the camera, and a segment for each live
 * link, trimmed to run between its planets' rims. aimPoints samples points inside each segment. It
 * scores each point by its distance to the free area's edges and holes, to every other segment and
 * to every disc, and keeps the best point if that distance is positive. skyPoint applies the same
 * score to a grid over the free area, against all segments.
 */
#include "app/aimpoints.h"

#include <algorithm>
#include <limits>

namespace vx {

namespace {

// Points tried along each link's visible line.
constexpr int kSamples = 24;

struct Segment {
    const TArete* link;
    glm::vec2 a, b;
};

struct Disc {
    const Tsommet* planet;
    glm::vec2 centre;
    float radius;
};

float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // t is the clamped projection of p onto ab, so points beyond an end measure to that end.
    // Example: p (1,1), a (0,0), b (2,0) gives t 0.5 and distance 1. A zero-length segment
    // measures to a.
    const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + t * ab));
}

// Negative when p lies outside the rectangle or inside a hole.
float edgeDistance(glm::vec2 p, const FreeArea& area) {
    float d = std::min({p.x - area.left, area.right - p.x, p.y - area.top, area.bottom - p.y});
    for (const FreeArea::Hole& hole : area.holes)
        d = std::min(d, glm::length(p - hole.centre) - hole.radius);
    return d;
}

struct ScreenBoard {
    std::vector<Segment> segments;
    std::vector<Disc> discs;
};

ScreenBoard onScreen(const GrapheView& board, const Camera& camera) {
    const Tgraphe& g = board.board();
    const float focal = static_cast<float>(camera.focalPixels());
    const glm::vec3 eye = camera.absolutePosition();
    const glm::vec3 forward = glm::normalize(camera.lookPoint() - eye);
    // A planet's disc on the screen: its radius over its depth before the camera.
    auto discRadius = [&](const glm::vec3& centre, float radius) {
        // Perspective scaling: a focal of 800 pixels, a radius of 1 and a depth of 10 give an
        // 80-pixel disc. A point at or behind the eye's plane gets 0.
        const float depth = glm::dot(centre - eye, forward);
        return depth > 0 ? focal * radius / depth : 0.0f;
    };
    std::vector<Disc> discs;
    for (const auto& s : g.listSommets) {
        const glm::vec3 centre = board.planet(s->index).absolutePosition();
        // Captured planets and planets behind the camera make no disc, so they never limit
        // clearance.
        if (s->isCaptured() || !camera.inFront(centre))
            continue;
        const glm::vec3 p = camera.project(centre);
        discs.push_back({s.get(), {p.x, p.y}, discRadius(centre, s->radius)});
    }
    // Each live link's line between its planets' rims, both ends in front of the camera.
    std::vector<Segment> segments;
    for (const auto& a : g.listAretes) {
        if (a->removed)
            continue;
        const glm::vec3 p = board.planet(a->sommet1->index).absolutePosition();
        const glm::vec3 q = board.planet(a->sommet2->index).absolutePosition();
        if (!camera.inFront(p) || !camera.inFront(q))
            continue;
        const glm::vec3 pp = camera.project(p), pq = camera.project(q);
        const glm::vec2 from(pp.x, pp.y), to(pq.x, pq.y);
        const float length = glm::length(to - from);
        // A link seen end-on is dropped before along divides by its length.
        if (length < 1e-3f)
            continue;
        const glm::vec2 along = (to - from) / length;
        const float rimA = discRadius(p, a->sommet1->radius);
        const float rimB = discRadius(q, a->sommet2->radius);
        // When the two discs cover the whole line, no part of the link is visible to aim at.
        if (rimA + rimB >= length)
            continue;
        segments.push_back({a.get(), from + along * rimA, to - along * rimB});
    }
    return {std::move(segments), std::move(discs)};
}

} // namespace

std::vector<AimPoint> aimPoints(const GrapheView& board, const Camera& camera, const FreeArea& area) {
    const ScreenBoard screen = onScreen(board, camera);
    const std::vector<Segment>& segments = screen.segments;
    const std::vector<Disc>& discs = screen.discs;
    std::vector<AimPoint> points;
    for (const Segment& own : segments) {
        AimPoint best;
        best.clearance = -std::numeric_limits<float>::max();
        // k runs from 1 to 23, so the rim ends are never tried; k 12 is the midpoint.
        for (int k = 1; k < kSamples; ++k) {
            const glm::vec2 p = own.a + (own.b - own.a) * (static_cast<float>(k) / kSamples);
            float clearance = edgeDistance(p, area);
            for (const Segment& other : segments)
                if (other.link != own.link)
                    clearance = std::min(clearance, segmentDistance(p, other.a, other.b));
            // Its own planets count too: a point at the rim of one is a point on the planet.
            for (const Disc& d : discs)
                clearance = std::min(clearance, glm::length(p - d.centre) - d.radius);
            // Since best starts at the lowest float, the first sample is always taken; later ones
            // must beat it strictly, so the earliest wins ties.
            if (clearance > best.clearance) {
                best.clearance = clearance;
                best.pixel = p;
            }
        }
        // Only a positive clearance is reported, so a link whose every sample touches something
        // else, or lies outside the area, gets no point.
        if (best.clearance > 0) {
            best.number = own.link->number;
            points.push_back(best);
        }
    }
    return points;
}

AimPoint skyPoint(const GrapheView& board, const Camera& camera, const FreeArea& area) {
    constexpr float kStep = 16;
    const ScreenBoard screen = onScreen(board, camera);
    AimPoint best;
    best.clearance = -std::numeric_limits<float>::max();
    // Grid cells of 16 pixels, sampled at their centres, starting half a step in from the top-left
    // corner.
    for (float y = area.top + kStep / 2; y < area.bottom; y += kStep)
        for (float x = area.left + kStep / 2; x < area.right; x += kStep) {
            const glm::vec2 p(x, y);
            float clearance = edgeDistance(p, area);
            for (const Segment& s : screen.segments)
                clearance = std::min(clearance, segmentDistance(p, s.a, s.b));
            for (const Disc& d : screen.discs)
                clearance = std::min(clearance, glm::length(p - d.centre) - d.radius);
            if (clearance > best.clearance) {
                best.clearance = clearance;
                best.pixel = p;
            }
        }
    // If the area is too small to hold a single grid centre, the number stays -1, the pixel stays
    // at 0 and the clearance stays at the lowest float.
    return best;
}

} // namespace vx
