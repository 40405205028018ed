#pragma once
// The game's sound effects, each with its sample, loudness and rate, played through the effects
// gate. The callers are the menu, the pointer, the views, the board and the planets.
#include "engine/audio/soundemitter.h"

namespace vx {

// The pointer enters a menu button.
void playButtonEnter(SoundEmitter& emitter, bool effectsEnabled);
// The pointer leaves a menu button.
void playButtonLeave(SoundEmitter& emitter, bool effectsEnabled);
// A check box's click emitter as it is attached.
void prepareCheckBoxClick(SoundEmitter& emitter);
// A press on a check box, once it has toggled. The second computer-player box clicks more
// softly from its first press on.
void playCheckBoxClick(SoundEmitter& emitter, bool softer, bool effectsEnabled);
// Any press on the scene: a different click in each view, at a slightly varied rate.
void playPointerClick(SoundEmitter& emitter, bool inGameView, bool effectsEnabled);
// The menu window's emitter as it is created: a whoosh an octave down.
void prepareViewSwitch(SoundEmitter& emitter);
// A board's selection emitter as the board is created.
void prepareSelection(SoundEmitter& emitter);
// An edge becomes the selected edge. The first selection of a board sounds at full volume and
// the sample's own rate; the volume and rate set after the start are heard from the next one.
void playSelection(SoundEmitter& emitter, bool effectsEnabled);
// The new emitter of a cut edge: one of the four breaking sounds at a varied rate.
void prepareRemoval(SoundEmitter& emitter);
// A planet's explosion emitter as the planet is created.
void prepareExplosion(SoundEmitter& emitter);

} // namespace vx
