#include "scene/planetview.h"

#include <algorithm>
#include <iterator>

#include "core/random.h"
#include "core/utils.h"
#include "engine/scene/explosion.h"
#include "scene/playercolours.h"

namespace vx {

PlanetView::PlanetView(Tsommet& s, const WorldContext& world)
    : Sphere("sommet" + std::to_string(s.index)), sommet_(&s), world_(&world) {
    stacks = kPlanetStacks;
    slices = kPlanetSlices;
    radius = s.radius;
    spinSpeed = 1 + 3 * randomFloat();
    rotation.x = 180 * randomFloat();
    rotation.y = 180 * randomFloat();
    rotation.z = 180 * randomFloat();
    material = planetKinds[randomInt(static_cast<int>(std::size(planetKinds)))];
    skin_ = material;
}

void PlanetView::revive() {
    material = skin_;
    capturer = -1;
    scale = glm::vec3(1.0f);
    visible = true;
    if (shell) removeChild(*shell);
    shell = nullptr;
    for (PointCloud* f : fires) removeChild(*f);
    fires.clear();
}

void PlanetView::ignite() {
    if (!sommet_->isCaptured()) return;
    auto& cloud = add<PointCloud>("fire");
    // One invisible point at the centre: the fire burns there.
    cloud.points.push_back({glm::vec3(0.0f), glm::vec4(0.0f)});
    if (world_->fireManager) cloud.add<FireEffect>(*world_->fireManager);
    fires.push_back(&cloud);
}

void PlanetView::captureBurst() {
    // The metal keeps its capturer's colour for the rest of the game.
    material = capturer >= 0 ? capturedMaterial(capturer) : "metal";
    if (!world_->shell) return;
    shell = &add<Mesh>("shell");
    shell->geometry = world_->shell;
    shell->scale = glm::vec3(0.9f * radius);
    shell->material = "metal";
    shell->attach(std::make_unique<ExplosionEffect>(*shell, 0.03f, 400));
}

void PlanetView::doProgress(double dt, double) {
    rotation.y += static_cast<float>(dt) * spinSpeed;
    if (!sommet_->isCaptured()) return;
    // A captured planet shrinks to a small metal planet in its capturer's colour, and its fire
    // goes out then; a planet nobody captured (one that never had a link) shrinks away.
    const double floor = capturer >= 0 ? capturedScale : 0.0;
    for (int k = 0; k < 3; ++k) {
        double s = scale[k];
        scale[k] = static_cast<float>(std::max(approachValue(s, 0, dt, 1.001 - s, 0.0001), floor));
    }
    const float largest = std::max({scale.x, scale.y, scale.z});
    if (capturer >= 0 ? largest <= capturedScale : largest < 0.0001f) {
        if (capturer < 0) visible = false;
        for (PointCloud* f : fires) removeChild(*f);
        fires.clear();
    }
}

} // namespace vx
