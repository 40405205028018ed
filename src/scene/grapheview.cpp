#include "scene/grapheview.h"

#include <algorithm>
#include <cmath>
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
    planet(s.index).capturer = mover;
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

// Two links this near the pointer are as near: the one in front takes the light.
constexpr float kTiePixels = 1;
// Another link takes the light from the lit one only when nearer by this much.
constexpr float kSwitchPixels = 3;

LinkReach lineReach(const PickView& camera, glm::vec2 pixel, const glm::vec3& a, float radiusA,
                    const glm::vec3& b, float radiusB) {
    constexpr LinkReach outOfSight{std::numeric_limits<float>::max(), 0};
    const float nearest = camera.nearest;
    glm::vec3 va(camera.view * glm::vec4(a, 1.0f)), vb(camera.view * glm::vec4(b, 1.0f));
    // In front of the camera is -z in its own frame: cut the line where it passes behind.
    const float depthA = -va.z, depthB = -vb.z;
    if (depthA < nearest && depthB < nearest) return outOfSight;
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
    if (length < 1e-3f) return {glm::length(pixel - pa), -va.z};
    // The planets hide the ends of the line: a pointer on a planet is not on its links.
    const float focal = camera.focal;
    const float from = rimA > 0 ? focal * rimA / -va.z / length : 0.0f;
    const float to = 1.0f - (rimB > 0 ? focal * rimB / -vb.z / length : 0.0f);
    if (from >= to) return outOfSight;
    const float t = std::clamp(glm::dot(pixel - pa, ab) / (length * length), from, to);
    // Depth along the screen line, near enough for telling which of two lines is in front.
    return {glm::length(pixel - (pa + t * ab)), -(va.z + t * (vb.z - va.z))};
}

} // namespace

bool LinkReach::inSight() const { return pixels < std::numeric_limits<float>::max(); }

LinkReach GrapheView::reachOf(const Camera& camera, glm::vec2 pixel, const TArete& link) const {
    const PickView lens(camera);
    return lineReach(lens, pixel, planet(link.sommet1->index).absolutePosition(),
                     link.sommet1->radius, planet(link.sommet2->index).absolutePosition(),
                     link.sommet2->radius);
}

void GrapheView::pickArete(const Camera& camera, glm::vec2 pixel, float reach) {
    if (TArete* link = linkUnder(camera, pixel, reach, board_->selectedArete))
        board_->selectArete(link);
    else
        board_->clearSelection();
}

TArete* GrapheView::linkUnder(const Camera& camera, glm::vec2 pixel, float reach,
                              const TArete* lit) const {
    const PickView lens(camera);
    // The planets whose disc covers the pixel, with their depth: a line behind one is hidden.
    struct Cover {
        const Tsommet* planet;
        float depth;
    };
    std::vector<Cover> covers;
    for (const PlanetView* view : planets_) {
        const Tsommet& s = view->sommet();
        if (s.isCaptured()) continue;
        const glm::vec3 inView(lens.view * glm::vec4(view->absolutePosition(), 1.0f));
        const float depth = -inView.z;
        if (depth < lens.nearest) continue;
        const float discPixels = lens.focal * s.radius / depth;
        if (glm::length(lens.pixelOf(inView) - pixel) <= discPixels) covers.push_back({&s, depth});
    }
    auto hidden = [&covers](const TArete& link, float depth) {
        for (const Cover& c : covers)
            if (c.planet != link.sommet1 && c.planet != link.sommet2 && c.depth < depth)
                return true;
        return false;
    };
    TArete* best = nullptr;
    LinkReach bestReach{reach, 0};
    TArete* litLink = nullptr;
    LinkReach litReach{std::numeric_limits<float>::max(), 0};
    for (AreteView* view : aretes_) {
        TArete& link = view->arete();
        if (link.removed) continue;
        const LinkReach r = lineReach(lens, pixel, planet(link.sommet1->index).absolutePosition(),
                                      link.sommet1->radius,
                                      planet(link.sommet2->index).absolutePosition(),
                                      link.sommet2->radius);
        if (r.pixels > reach || hidden(link, r.depth)) continue;
        if (&link == lit) {
            litLink = &link;
            litReach = r;
        }
        const bool nearer = r.pixels < bestReach.pixels - kTiePixels;
        const bool asNearInFront = std::abs(r.pixels - bestReach.pixels) <= kTiePixels &&
                                   (!best || r.depth < bestReach.depth);
        if (nearer || asNearInFront) {
            best = &link;
            bestReach = r;
        }
    }
    // The lit link holds the light against a link that is not clearly nearer.
    if (litLink && best != litLink && !(bestReach.pixels < litReach.pixels - kSwitchPixels))
        return litLink;
    return best;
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
