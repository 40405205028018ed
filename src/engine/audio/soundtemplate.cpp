#include "engine/audio/soundtemplate.h"

#include <algorithm>

namespace vx {

float distanceLoudness(const SoundTemplate& sound, float distance, float farLoudness) {
    // No stretch to fall over: the device leaves such a voice whole.
    if (sound.farDistance <= sound.nearDistance)
        return 1.0f;
    const float d = std::clamp(distance, sound.nearDistance, sound.farDistance);
    const float along = (d - sound.nearDistance) / (sound.farDistance - sound.nearDistance);
    return 1.0f - (1.0f - farLoudness) * along;
}

} // namespace vx
