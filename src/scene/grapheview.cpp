#include "scene/grapheview.h"

#include <algorithm>
#include <limits>

#include "core/utils.h"
#include "scene/vecconvert.h"

namespace vx {

GrapheView::GrapheView(Tgraphe& board, WorldContext world)
    : Node("graphe"), board_(&board), world_(std::move(world)) {
    // A board made beforehand (a position read from text, a recorded game) already has its
    // planets and links: they get their views as a generated board's get them one by one.
    for (const auto& s : board.listSommets) sommetCreated(*s);
    for (const auto& a : board.listAretes) {
        areteCreated(*a);
        if (a->removed) arete(a->number).line->visible = false;
    }
}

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

void GrapheView::areteLit(TArete&) {
    if (playSelectionSample) playSelectionSample();
}

void GrapheView::areteCut(TArete& a) {
    if (playRemovalSample) playRemovalSample(a);
    arete(a.number).line->visible = false;
}

void GrapheView::sommetCaptured(Tsommet& s) {
    planet(s.index).ignite();
    if (playExplosionSample) playExplosionSample(s);
}

void GrapheView::captureCredited(Tsommet& s) { planet(s.index).captureBurst(); }

void GrapheView::areteRestored(TArete& a) {
    AreteView& view = arete(a.number);
    view.line->visible = true;
    for (Asteroid* asteroid : view.listAsteroids) asteroid->revive();
}

void GrapheView::sommetRestored(Tsommet& s) { planet(s.index).revive(); }

AretePick GrapheView::asteroidUnder(const glm::vec3& start, const glm::vec3& direction) const {
    const Vec3 p = toVec3(start), d = toVec3(direction);
    for (AreteView* view : aretes_) {
        for (const Asteroid* asteroid : view->listAsteroids) {
            if (!raySphereHit(p, d, toVec3(asteroid->position), 0.2f)) continue;
            if (view->arete().removed) return {AretePick::Kind::keep, nullptr};
            return {AretePick::Kind::arete, &view->arete()};
        }
    }
    return {};
}

void GrapheView::applyPick(const AretePick& pick) {
    switch (pick.kind) {
    case AretePick::Kind::arete: board_->selectArete(pick.arete); break;
    case AretePick::Kind::none: board_->clearSelection(); break;
    case AretePick::Kind::keep: break;
    }
}

void GrapheView::pickArete(const glm::vec3& start, const glm::vec3& direction) {
    applyPick(asteroidUnder(start, direction));
}

namespace {

// How far a pixel is from the part of a link's line between its planets' rims, in pixels; a
// large number when that part is out of sight. The camera's matrices come made: a pick measures
// every live link, every frame while the pointer rests on the moving board.
struct PickView {
    glm::mat4 view, projection;
    float width, height, nearest, focal;
    explicit PickView(const Camera& camera)
        : view(camera.viewMatrix()), projection(camera.projectionMatrix()),
          width(static_cast<float>(camera.viewportWidth)),
          height(static_cast<float>(camera.viewportHeight)),
          nearest(static_cast<float>(camera.nearPlane()) * 10),
          focal(static_cast<float>(camera.focalPixels())) {}
    // A point in the camera's own frame to window pixels, y down, as Camera::project puts it.
    glm::vec2 pixelOf(const glm::vec3& inView) const {
        const glm::vec4 clip = projection * glm::vec4(inView, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return {(ndc.x * 0.5f + 0.5f) * width, height - (ndc.y * 0.5f + 0.5f) * height};
    }
};

float lineDistance(const PickView& camera, glm::vec2 pixel, const glm::vec3& a, float radiusA,
                   const glm::vec3& b, float radiusB) {
    const float nearest = camera.nearest;
    glm::vec3 va(camera.view * glm::vec4(a, 1.0f)), vb(camera.view * glm::vec4(b, 1.0f));
    // In front of the camera is -z in its own frame: cut the line where it passes behind.
    const float depthA = -va.z, depthB = -vb.z;
    if (depthA < nearest && depthB < nearest) return std::numeric_limits<float>::max();
    float rimA = radiusA, rimB = radiusB;
    if (depthA < nearest) {
        va = vb + (va - vb) * ((nearest - depthB) / (depthA - depthB));
        rimA = 0;
    } else if (depthB < nearest) {
        vb = va + (vb - va) * ((nearest - depthA) / (depthB - depthA));
        rimB = 0;
    }
    const glm::vec2 pa = camera.pixelOf(va);
    const glm::vec2 pb = camera.pixelOf(vb);
    const glm::vec2 ab = pb - pa;
    const float length = glm::length(ab);
    if (length < 1e-3f) return glm::length(pixel - pa);
    // The planets hide the ends of the line: a pointer on a planet is not on its links.
    const float focal = camera.focal;
    const float from = rimA > 0 ? focal * rimA / -va.z / length : 0.0f;
    const float to = 1.0f - (rimB > 0 ? focal * rimB / -vb.z / length : 0.0f);
    if (from >= to) return std::numeric_limits<float>::max();
    const float t = std::clamp(glm::dot(pixel - pa, ab) / (length * length), from, to);
    return glm::length(pixel - (pa + t * ab));
}

} // namespace

void GrapheView::pickArete(const Camera& camera, glm::vec2 pixel, const glm::vec3& start,
                           const glm::vec3& direction, float reach) {
    applyPick(areteUnder(camera, pixel, start, direction, reach));
}

AretePick GrapheView::areteUnder(const Camera& camera, glm::vec2 pixel, const glm::vec3& start,
                                 const glm::vec3& direction, float reach) const {
    const AretePick onAsteroid = asteroidUnder(start, direction);
    if (onAsteroid.kind != AretePick::Kind::none) return onAsteroid;
    TArete* nearest = nullptr;
    float best = reach;
    const PickView lens(camera);
    for (AreteView* view : aretes_) {
        TArete& link = view->arete();
        if (link.removed) continue;
        const PlanetView& a = planet(link.sommet1->index);
        const PlanetView& b = planet(link.sommet2->index);
        const float d = lineDistance(lens, pixel, a.absolutePosition(), link.sommet1->radius,
                                     b.absolutePosition(), link.sommet2->radius);
        if (d <= best) {
            best = d;
            nearest = &link;
        }
    }
    if (!nearest) return {};
    return {AretePick::Kind::arete, nearest};
}

glm::vec3 GrapheView::areteMiddle(const TArete& a) const {
    return 0.5f * (planet(a.sommet1->index).absolutePosition() +
                   planet(a.sommet2->index).absolutePosition());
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
