#pragma once
// One of the six asteroids of an edge: it shuttles between the edge's planets, halts while the
// edge is selected, and shrinks away once the edge is cut. It borrows its shape from a hidden
// master: an asteroid mesh near the camera, the coarse far sphere beyond 25 units.
#include <cstdint>

#include <glm/glm.hpp>

#include "board/arete.h"
#include "engine/scene/proxy.h"
#include "scene/worldcontext.h"

namespace vx {

class Tsommet;

// Where the board sits in the world this frame, for the asteroids' camera distance.
struct BoardFrame {
    glm::mat4 toWorld{1.0f};
    glm::vec3 camera{0.0f};
    bool hasCamera = false;
};

class Asteroid : public Proxy {
public:
    static constexpr float farDistance = 25;
    Asteroid(TArete& arete, const WorldContext& world, const BoardFrame& frame);

    glm::vec3 velocity{0.0f};
    Tsommet* planetA;
    Tsommet* planetB;
    std::int32_t masterIndex = 0;
    Tsommet* target;
    // Degrees per second about x, y, z.
    glm::vec3 spin{0.0f};
    // Scale factor per second once the edge is cut, in [0.2, 0.5).
    float shrinkRate = 0.2f;

    TArete& arete() const { return *arete_; }
    // A take-back made the edge live again: the asteroid is back at its own size.
    void revive();
    void doProgress(double dt, double time) override;

private:
    Node* nearMaster() const;
    // The size drawn at creation, from which a cut shrinks the asteroid away.
    glm::vec3 baseScale_{1.0f};
    TArete* arete_;
    const WorldContext* world_;
    const BoardFrame* frame_;
};

} // namespace vx
