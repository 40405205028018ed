#pragma once
// Every sound effect of the game goes through here: the effects check box is consulted at the
// moment the effect fires.
#include "engine/audio/soundemitter.h"

namespace vx {

// Starts the emitter when effects are on; otherwise stops it, so a trigger while effects are
// off silences that emitter and plays nothing.
void playEffect(SoundEmitter& emitter, bool effectsEnabled);

} // namespace vx
