#include "scene/grapheview.h"

#include "core/utils.h"
#include "scene/vecconvert.h"

namespace vx {

GrapheView::GrapheView(Tgraphe& board, WorldContext world)
    : Node("graphe"), board_(&board), world_(std::move(world)) {}

GrapheView::~GrapheView() {
    if (board_->observer() == this) board_->setObserver(nullptr);
}

void GrapheView::sommetCreated(Tsommet& s) {
    auto& planet = add<PlanetView>(s, world_);
    planet.position = toGlm(s.position);
    planets_.push_back(&planet);
}

void GrapheView::areteCreated(TArete& a) {
    noteFrame();
    aretes_.push_back(&add<AreteView>(a, world_, frame_));
}

void GrapheView::selectionSample() {
    if (playSelectionSample) playSelectionSample();
}

void GrapheView::removalSample(TArete& a) {
    if (playRemovalSample) playRemovalSample(a);
}

void GrapheView::lineHidden(TArete& a) { arete(a.number).line->visible = false; }

void GrapheView::ignite(Tsommet& s) {
    planet(s.index).ignite();
    if (playExplosionSample) playExplosionSample(s);
}

void GrapheView::captureBurst(Tsommet& s) { planet(s.index).captureBurst(); }

void GrapheView::areteRestored(TArete& a) {
    AreteView& view = arete(a.number);
    view.line->visible = true;
    for (Tasteroid* asteroid : view.listAsteroids) asteroid->revive();
}

void GrapheView::planetRestored(Tsommet& s) { planet(s.index).revive(); }

void GrapheView::pickArete(const glm::vec3& start, const glm::vec3& direction) {
    const Vec3 p = toVec3(start), d = toVec3(direction);
    for (AreteView* view : aretes_) {
        for (const Tasteroid* asteroid : view->listAsteroids) {
            if (!raySphereHit(p, d, toVec3(asteroid->position), 0.2f)) continue;
            if (!view->arete().removed) board_->selectArete(&view->arete());
            return;
        }
    }
    board_->clearSelection();
}

void GrapheView::noteFrame() {
    frame_.toWorld = absoluteMatrix();
    frame_.hasCamera = world_.camera != nullptr;
    if (world_.camera) frame_.camera = world_.camera->absolutePosition();
}

void GrapheView::doProgress(double, double) {
    for (PlanetView* planet : planets_) planet->position = toGlm(planet->sommet().position);
    noteFrame();
}

} // namespace vx
