/*
 * Each FireEffect registers itself with its manager on construction and unregisters on
 * destruction. A manager destroyed first detaches its fires, so they never call back into it. Each
 * progress call ages and moves every fire's particles and drops those past their life. It then
 * births new ones around the node's world position, in batches paced by particleInterval.
 */
#include "engine/scene/firemanager.h"

#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "core/utils.h"
#include "engine/scene/nodevisitor.h"

namespace vx {

namespace {
glm::vec3 randomDirection() {
    Vec3 v = randomUnitVector();
    return {v.x, v.y, v.z};
}
} // namespace

FireEffect::FireEffect(FireManager& manager, std::string name)
    : Node(std::move(name)), manager_(&manager) {
    manager.add(this);
}

FireEffect::~FireEffect() {
    if (manager_) manager_->remove(this);
}

FireManager::~FireManager() {
    for (FireEffect* f : fires_) f->detach();
}

void FireManager::remove(FireEffect* f) {
    fires_.erase(std::remove(fires_.begin(), fires_.end(), f), fires_.end());
}

glm::vec4 FireManager::colourAt(float age) const {
    // With the defaults, the crown is 0.8 × 5 = 4 seconds; the floor keeps the division finite
    // when either is zero.
    float crown = std::max(settings.fireCrown * settings.particleLife, 1e-6f);
    float t = std::clamp(age / crown, 0.0f, 1.0f);
    glm::vec4 c = glm::mix(settings.innerColour, settings.outerColour, t);
    // Past the crown the particle fades out over the rest of its life.
    if (age > crown) {
        float rest = std::max(settings.particleLife - crown, 1e-6f);
        // With the defaults, age 4.5 gives rest 1 and halves the outer colour's alpha.
        c.a *= std::clamp(1.0f - (age - crown) / rest, 0.0f, 1.0f);
    }
    return c;
}

void FireManager::progress(double dt) {
    if (!settings.enabled || settings.paused) return;
    for (FireEffect* f : fires_) step(*f, dt);
}

void FireManager::step(FireEffect& f, double dt) {
    const FireSettings& s = settings;
    // Raising to dt makes the damping independent of frame rate: two half-second frames each keep
    // 0.86^0.5, and together they keep 0.86.
    float keep = std::pow(s.fireEvaporation, static_cast<float>(dt));
    for (FireParticle& p : f.particles) {
        p.velocity = p.velocity * keep + s.fireDirection * static_cast<float>(dt);
        p.position += p.velocity * static_cast<float>(dt);
        p.age += static_cast<float>(dt);
    }
    std::erase_if(f.particles, [&](const FireParticle& p) { return p.age >= s.particleLife; });

    glm::mat4 m = f.absoluteMatrix();
    glm::vec3 centre(m[3]);
    // The length of the x axis column, so scaling the carrier widens the spawn radius, the burst
    // and the drawn size.
    float scale = glm::length(glm::vec3(m[0]));
    f.sizeFactor = scale;
    f.sinceBirth += dt;
    if (s.particleInterval <= 0) return;
    // A long frame gives its due of births, capped so a stall does not flood the scene.
    int batches = std::min(static_cast<int>(f.sinceBirth / s.particleInterval), 10);
    f.sinceBirth -= batches * static_cast<double>(s.particleInterval);
    // Time beyond the cap is dropped rather than owed to later frames.
    if (f.sinceBirth > s.particleInterval) f.sinceBirth = 0;
    for (int b = 0; b < batches; ++b) {
        for (int i = 0; i < s.fireDensity; ++i) {
            glm::vec3 out = randomDirection();
            FireParticle p;
            p.position = centre + out * (s.fireRadius * scale * randomFloat());
            p.velocity = s.initialDirection + out * (s.fireBurst * 0.25f * scale);
            f.particles.push_back(p);
        }
    }
}

} // namespace vx
