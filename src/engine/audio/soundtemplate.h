#pragma once
// What an emitter plays: each voice starts from a copy of it, so changing it while a voice
// sounds only changes the voices started later.
#include <optional>
#include <string>

namespace vx {

struct SoundTemplate {
    // Name of a sample of the library, in any letter case.
    std::string sampleName;
    // Loudness in [0, 1].
    float volume = 1.0f;
    // Playback rate in samples per second; none plays at the sample's own rate. A rate changes
    // pitch and speed together.
    std::optional<int> frequency;
    // How many times the sample plays through before the voice ends.
    int plays = 1;
    // Up to this distance the voice is not attenuated.
    float nearDistance = 1.0f;
    // Beyond this distance the attenuation grows no further.
    float farDistance = 100.0f;
};

// How loud an in-scene voice is heard at `distance` from the listener, as a fraction of its
// volume: whole up to the near distance, then falling in a straight line to `farLoudness` at
// the far distance, and no lower beyond. A straight line rather than the inverse of the
// distance, because the camera hears the board from 20 to 100 units away: the inverse would
// leave the board's sounds at a twentieth to a hundredth of the menu's.
float distanceLoudness(const SoundTemplate& sound, float distance, float farLoudness);

} // namespace vx
