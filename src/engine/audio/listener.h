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

} // namespace vx
