#pragma once
// Fire: glowing particles born at a node, rising and fading. One manager holds the settings of
// every fire it drives and steps them all once per frame; the fires are nodes so they show and
// hide with the object that carries them.
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/node.h"

namespace vx {

struct FireSettings {
    // Acceleration of every particle, units per second squared.
    glm::vec3 fireDirection{0, 0.1f, 0};
    // Velocity of a particle at birth.
    glm::vec3 initialDirection{0, 0.1f, 0};
    float particleSize = 0.6f;
    glm::vec4 innerColour{1, 0.25f, 0, 1};
    glm::vec4 outerColour{1, 0.5f, 0, 0.1f};
    // Particles born per interval.
    int fireDensity = 5;
    // Fraction of a particle's speed kept per second.
    float fireEvaporation = 0.86f;
    // Fraction of its life after which a particle has the outer colour.
    float fireCrown = 0.8f;
    // Seconds a particle lives.
    float particleLife = 5;
    // Outward speed at birth, units per second.
    float fireBurst = 2;
    // Particles are born within this distance of the centre.
    float fireRadius = 0.5f;
    // Seconds between births.
    float particleInterval = 0.04f;
    bool enabled = true;
    bool paused = false;
};

struct FireParticle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0;
};

class FireManager;

class FireEffect : public Node {
public:
    explicit FireEffect(FireManager& manager, std::string name = "fire");
    ~FireEffect() override;
    // World-space particles; the node's absolute transformation is where new ones are born.
    std::vector<FireParticle> particles;
    // Drawn particle size relative to the settings (follows the carrier's scale).
    float sizeFactor = 1;
    double sinceBirth = 0;
    FireManager* manager() const { return manager_; }
    void detach() { manager_ = nullptr; }
    void accept(NodeVisitor& v) override;

private:
    FireManager* manager_;
};

class FireManager {
public:
    FireManager() = default;
    ~FireManager();
    FireManager(const FireManager&) = delete;
    FireManager& operator=(const FireManager&) = delete;

    FireSettings settings;
    // Births, moves and ages the particles of every fire.
    void progress(double dt);
    const std::vector<FireEffect*>& fires() const { return fires_; }
    // Colour of a particle of that age.
    glm::vec4 colourAt(float age) const;

private:
    friend class FireEffect;
    void add(FireEffect* f) { fires_.push_back(f); }
    void remove(FireEffect* f);
    void step(FireEffect& f, double dt);
    std::vector<FireEffect*> fires_;
};

} // namespace vx
