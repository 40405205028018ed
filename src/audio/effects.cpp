/*
 * Starts or stops an emitter as the effects setting says, when it fires.
 */
#include "audio/effects.h"

namespace vx {

void playEffect(SoundEmitter& emitter, bool effectsEnabled) {
    // When effects are off, the emitter is stopped rather than left playing.
    if (effectsEnabled)
        emitter.start();
    else
        emitter.stop();
}

} // namespace vx
