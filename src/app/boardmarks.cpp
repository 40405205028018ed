#include "app/boardmarks.h"

#include <algorithm>

#include "board/capture.h"
#include "scene/playercolours.h"

namespace vx {

namespace {
// The counts: small digits up and right of their planet, clear of its disc.
const Font kCountFont{"DejaVu Sans", true, 13};
const Font kLastLinkFont{"DejaVu Sans", true, 16};
constexpr glm::vec4 kCountColour{0.82f, 0.9f, 1.0f, 0.9f};
// A planet with one link left: the next cut there captures it.
constexpr glm::vec4 kLastLinkColour{1.0f, 0.9f, 0.25f, 1.0f};
const Font kCaptureFont{"DejaVu Sans", true, 24};
// The ring round a planet a cut would capture reaches this far beyond the planet.
constexpr float kRingBeyond = 0.3f;

glm::vec4 markColour(int seat) {
    const MarkColour& c = kPlayerMarkColours[seat == 0 ? 0 : 1];
    return {c.r, c.g, c.b, 1.0f};
}
} // namespace

void BoardMarks::build(Node& world, Node& overlay) {
    for (Sphere*& ring : rings_) {
        ring = &world.add<Sphere>("captureRing");
        ring->visible = false;
    }
    countsGroup_ = &overlay.add<Node>("linkCounts");
    captureCount_ = &overlay.add<HudText>("captureCount");
    captureCount_->font = kCaptureFont;
    captureCount_->visible = false;
}

void BoardMarks::showBoard(const GrapheView* board) {
    board_ = board;
    for (HudText* count : counts_) countsGroup_->removeChild(*count);
    counts_.clear();
}

void BoardMarks::makeCounts() {
    // A board being generated gains its planets after it is shown.
    for (std::size_t k = counts_.size(); k < board_->planetCount(); ++k) {
        HudText& count = countsGroup_->add<HudText>("linkCount" + std::to_string(k));
        count.centred = true;
        count.visible = false;
        counts_.push_back(&count);
    }
}

void BoardMarks::placeCount(HudText& count, const Tsommet& planet, const Camera& camera,
                            const FreeArea& area, bool gameView) const {
    const glm::vec3 centre = board_->planet(planet.index).absolutePosition();
    count.visible = false;
    if (!gameView || planet.isCaptured() || !camera.inFront(centre))
        return;
    const glm::vec3 p = camera.project(centre);
    const float depth = glm::length(centre - camera.absolutePosition());
    const float rim = depth > 0 ? static_cast<float>(camera.focalPixels()) * planet.radius / depth : 0;
    const bool last = planet.degree == 1;
    const Font& font = last ? kLastLinkFont : kCountFont;
    // Diagonally off the rim, so that the digits sit on the sky rather than on the planet: up and
    // right, or another corner where that leaves the free part of the window.
    const float off = 0.72f * rim + 0.5f * static_cast<float>(font.pixelSize);
    static const glm::vec2 corners[4] = {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}};
    glm::vec2 at(0.0f);
    bool placed = false;
    for (const glm::vec2& corner : corners) {
        at = glm::vec2(p.x, p.y) + off * corner;
        if ((placed = area.contains(at)))
            break;
    }
    if (!placed)
        return;
    count.text = std::to_string(planet.degree);
    count.font = font;
    count.colour = last ? kLastLinkColour : kCountColour;
    count.position = {at.x, at.y, 0};
    count.visible = true;
}

void BoardMarks::update(const Camera& camera, const FreeArea& area, const Frame& frame) {
    previewCaptures_ = 0;
    for (Sphere* ring : rings_) ring->visible = false;
    captureCount_->visible = false;
    if (!board_)
        return;
    makeCounts();
    const Tgraphe& g = board_->board();
    for (const auto& s : g.listSommets)
        placeCount(*counts_.at(static_cast<std::size_t>(s->index)), *s, camera, area, frame.gameView);
    const TArete* lit = g.selectedArete;
    if (!frame.gameView || !frame.preview || !lit || lit->removed)
        return;
    int ring = 0;
    for (const Tsommet* end : {lit->sommet1, lit->sommet2}) {
        if (end->degree != 1)
            continue;
        Sphere& r = *rings_[ring++];
        r.setAbsolutePosition(board_->planet(end->index).absolutePosition());
        r.radius = end->radius + kRingBeyond;
        r.material = captureMarkMaterial(frame.mover);
        r.visible = true;
    }
    previewCaptures_ = capturesOfCut(*lit);
    if (previewCaptures_ == 0)
        return;
    // Under the pointer's image, clear of the counts beside the planets it points between.
    glm::vec2 at = frame.pointer + glm::vec2(14, 46);
    if (!frame.atPointer) {
        const glm::vec3 middle = board_->areteMiddle(*lit);
        if (!camera.inFront(middle))
            return;
        const glm::vec3 p = camera.project(middle);
        at = glm::vec2(p.x, p.y) + glm::vec2(18, -18);
    }
    captureCount_->text = "+" + std::to_string(previewCaptures_);
    captureCount_->colour = markColour(frame.mover);
    captureCount_->position = {at.x, at.y, 0};
    captureCount_->centred = true;
    captureCount_->visible = true;
}

} // namespace vx
