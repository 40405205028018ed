/*
 * Moves one asteroid of an edge every frame. While the edge stands, the asteroid heads for its
 * target planet and switches target once within 1.4 radii; random kicks and the pull toward the
 * target stop while the edge is selected, leaving only damping. With a camera known, it borrows
 * the far sphere or its near mesh by world distance. Once the edge is cut, it slows and shrinks
 * until hidden, and revive restores its size.
 */
#include "scene/asteroid.h"

#include <cmath>

#include "board/sommet.h"
#include "core/random.h"
#include "core/utils.h"
#include "scene/vecconvert.h"

namespace vx {

Asteroid::Asteroid(TArete& arete, const WorldContext& world, const BoardFrame& frame)
    : Proxy("asteroid"), planetA(arete.sommet1), planetB(arete.sommet2), target(arete.sommet1),
      arete_(&arete), world_(&world), frame_(&frame) {
    shrinkRate = 0.2f + 0.3f * randomFloat();
    // With no mesh group there are no meshes to choose from, and nearMaster then returns null.
    int meshes = world.asteroidMeshes ? static_cast<int>(world.asteroidMeshes->childCount()) : 0;
    masterIndex = randomInt(meshes);
    master = nearMaster();
    for (int k = 0; k < 3; ++k) scale[k] = (randomFloat() + 1) * 0.002f;
    baseScale_ = scale;
    visible = true;
    float speed = 180 * randomFloat();
    spin = toGlm(randomUnitVector()) * speed;
    for (int k = 0; k < 3; ++k) rotation[k] = 180 * randomFloat();
    glm::vec3 a = toGlm(planetA->position), b = toGlm(planetB->position);
    float along = randomFloat();
    // Starts at a random point of the segment, nudged slightly off it.
    position = a + along * (b - a) + 0.01f * toGlm(randomUnitVector());
    // The target given in the initializer list is replaced here by a random one of the two
    // planets.
    target = randomFloat() < 0.5f ? planetA : planetB;
}

// Position, spin and shrink rate are kept; only size, visibility and motion are reset.
void Asteroid::revive() {
    scale = baseScale_;
    visible = true;
    velocity = glm::vec3(0.0f);
}

Node* Asteroid::nearMaster() const {
    Node* meshes = world_->asteroidMeshes;
    if (!meshes || masterIndex >= static_cast<int>(meshes->childCount())) return nullptr;
    return &meshes->child(static_cast<std::size_t>(masterIndex));
}

void Asteroid::doProgress(double dt, double) {
    if (!arete_->removed) {
        glm::vec3 d = toGlm(target->position) - position;
        float distance = glm::length(d);
        if (distance < 1.4f * target->radius) target = target == planetA ? planetB : planetA;
        velocity *= 0.9f;
        if (!arete_->selected) {
            velocity += 0.1f * toGlm(randomUnitVector());
            // The distance test avoids dividing by zero when the asteroid sits on the target's
            // centre.
            if (distance > 0) velocity += 0.1f * d / distance;
        }
        if (frame_->hasCamera) {
            // position is in the board's frame, so it is moved into the world before measuring
            // from the camera.
            glm::vec3 world(frame_->toWorld * glm::vec4(position, 1));
            master = glm::length(world - frame_->camera) > farDistance ? world_->farAsteroid
                                                                        : nearMaster();
        }
    } else if (visible) {
        velocity *= 0.7f;
        // Scale is multiplied by shrinkRate per second: with rate 0.3, a size of 0.005 drops below
        // 0.001 in about 1.34 s.
        scale *= std::pow(shrinkRate, static_cast<float>(dt));
        if (glm::length(scale) < 0.001f) visible = false;
    }
    // Motion and spin apply in every state, including while shrinking.
    position += static_cast<float>(dt) * velocity;
    rotation += static_cast<float>(dt) * spin;
}

} // namespace vx
