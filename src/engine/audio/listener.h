#pragma once
// Where the sounds are heard from: a camera's place, its facing and up directions and its
// velocity in scene units per second (for the Doppler shift).
#include <glm/vec3.hpp>

namespace vx {

struct Listener {
    glm::vec3 position{0.0f, 0.0f, 0.0f};
    glm::vec3 facing{0.0f, 0.0f, -1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 velocity{0.0f, 0.0f, 0.0f};
};

// The listener at a camera that has moved from `before` in `seconds`: its velocity is that
// movement over that time, none when no time has passed.
inline Listener movedListener(const Listener& before, const glm::vec3& position,
                              const glm::vec3& facing, const glm::vec3& up, double seconds) {
    glm::vec3 velocity(0.0f);
    if (seconds > 0.0)
        velocity = (position - before.position) / float(seconds);
    return {position, facing, up, velocity};
}

} // namespace vx
