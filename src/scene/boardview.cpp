/*
 * Mirrors a Tgraphe in the scene as the board's observer. Each created planet gets a Sphere child
 * and each created edge a two-point Lines child, kept in planets_ and lines_ in creation order.
 * Each frame, doProgress copies positions, radii, selection and removal onto them by list
 * position.
 */
#include "scene/boardview.h"

#include "core/random.h"
#include "core/utils.h"
#include "scene/vecconvert.h"

namespace vx {

BoardView::BoardView(Tgraphe& board) : Node("graphe"), board_(&board) {}

// Clears the board's observer only while it still points here, so a newer observer stays set.
BoardView::~BoardView() {
    if (board_->observer() == this)
        board_->setObserver(nullptr);
}

void BoardView::sommetCreated(Tsommet& s) {
    auto& sphere = add<Sphere>("sommet" + std::to_string(s.index));
    sphere.radius = s.radius;
    sphere.slices = 12;
    sphere.stacks = 8;
    sphere.material = planetMaterials[randomInt(static_cast<int>(std::size(planetMaterials)))];
    planets_.push_back(&sphere);
}

void BoardView::areteCreated(TArete& a) {
    auto& line = add<Lines>("arete" + std::to_string(lines_.size()));
    line.points.resize(2);
    line.lineWidth = 2.0f;
    // Hue lies in [0.5, 0.6); it is kept per line because doProgress goes back to it whenever the
    // edge is not selected.
    Rgba c = hslToRgba(0.5f + 0.1f * randomFloat(), 0.6f, 0.4f, 0.6f);
    lineColours_.push_back({c.r, c.g, c.b, c.a});
    lines_.push_back(&line);
    (void)a;
}

void BoardView::lineHidden(TArete& a) {
    line(a.number).visible = false;
}

void BoardView::captureBurst(Tsommet& s) {
    planet(s.index).material = "metal";
}

void BoardView::doProgress(double, double) {
    for (std::size_t i = 0; i < planets_.size() && i < board_->listSommets.size(); ++i) {
        const Tsommet& s = *board_->listSommets[i];
        planets_[i]->position = toGlm(s.position);
        planets_[i]->radius = s.radius;
    }
    for (std::size_t i = 0; i < lines_.size() && i < board_->listAretes.size(); ++i) {
        const TArete& a = *board_->listAretes[i];
        Lines& l = *lines_[i];
        l.points[0].position = toGlm(a.sommet1->position);
        l.points[1].position = toGlm(a.sommet2->position);
        // The selected edge shines white so the coming cut is plain to see.
        glm::vec4 c = a.selected ? glm::vec4(1, 1, 1, 1) : lineColours_[i];
        l.points[0].colour = l.points[1].colour = c;
        l.lineWidth = a.selected ? 4.0f : 2.0f;
        l.visible = !a.removed;
    }
}

} // namespace vx
