/*
 * Draws an edge as a line of nodeCount points that jitter around evenly spaced homes between the
 * edge's two planets. The constructor gives every point one base colour with a random blue part
 * and starts it at its home. doProgress recomputes the homes each frame so the line follows the
 * planets, then pulls each point toward its home with random noise that grows while the edge is
 * selected. It also sets width, colour and flicker from the selection.
 */
#include "scene/areteline.h"

#include <cmath>
#include <numbers>

#include "board/sommet.h"
#include "core/assertion.h"
#include "core/random.h"
#include "core/utils.h"
#include "scene/vecconvert.h"

namespace vx {

namespace {
// k = 0 is the first planet and k = nodeCount - 1 the second; with 10 nodes, k = 3 sits 3/9 of the
// way along.
glm::vec3 homeOf(const TArete& a, int k) {
    glm::vec3 p1 = toGlm(a.sommet1->position), p2 = toGlm(a.sommet2->position);
    return p1 + (static_cast<float>(k) / (AreteLine::nodeCount - 1)) * (p2 - p1);
}
} // namespace

AreteLine::AreteLine(TArete& arete, const bool* colourBlind)
    : Lines("line"), arete_(&arete), colourBlind_(colourBlind) {
    // Both planets must exist before homeOf reads their positions.
    check(arete.sommet1 != nullptr && arete.sommet2 != nullptr, "AreteLine.Create");
    useLineColour = false;
    lineWidth = 4;
    float hue = 0.5f + 0.1f * randomFloat();
    float saturation = 0.6f + 0.2f * randomFloat();
    Rgba base = hslToRgba(hue, saturation, 0.4f, 0.6f);
    for (int k = 0; k < nodeCount; ++k) {
        LinePoint p;
        p.colour = {base.r, base.g, base.b + 0.2f * randomFloat(), base.a};
        p.position = homeOf(arete, k);
        points.push_back(p);
        restPosition.push_back(p.position);
    }
}

void AreteLine::doProgress(double dt, double time) {
    // A cut edge's points are no longer moved or restyled.
    if (arete_->removed) return;
    float amplitude = 0.3f;
    if (arete_->selected) {
        const double pi = std::numbers::pi;
        // The width swings between 0 and 6 twice a second; c squared varies the green part between
        // 0 and 0.3.
        lineWidth = static_cast<float>(3 + 3 * std::cos(4 * pi * time));
        double c = std::cos(0.92 * pi * time);
        lineColour = {1, static_cast<float>(0.3 * c * c), 0.5f, 0.5f};
        // For red-green colour blindness: a pale yellow, far in lightness and hue from the
        // blue links and from both players' colours.
        if (colourBlind_ && *colourBlind_)
            lineColour = {1, 1, static_cast<float>(0.45 + 0.3 * c * c), 0.8f};
        useLineColour = true;
        // Flicker: shown on about three frames in four.
        visible = randomFloat() < 0.75f;
        amplitude = 2;
    } else {
        lineWidth = 3.5f;
        useLineColour = false;
        visible = true;
    }
    const float step = static_cast<float>(dt);
    for (int i = 0; i < nodeCount; ++i) {
        restPosition[i] = homeOf(*arete_, i);
        glm::vec3& p = points[i].position;
        // Each second a point closes three times its offset from home, plus noise: with dt = 0.016
        // and an offset of 1, it moves 0.048 toward home.
        p += step * (3.0f * (restPosition[i] - p) + toGlm(randomVector(amplitude)));
    }
}

} // namespace vx
