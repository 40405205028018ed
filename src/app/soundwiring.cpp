/*
 * Owns and plays the effects of the menu window, the pointer, each menu control and each board. A
 * control gets its emitter lazily, one per control and sound, kept in a map. A board's emitters
 * live in a BoardSounds shared by the board view's hooks, so they last as long as those hooks. The
 * alive flag, cleared by the destructor, stops hooks that outlive this object from making new
 * emitters. effectsOn is asked each time an effect plays.
 */
#include "app/soundwiring.h"

#include "audio/effects.h"
#include "audio/soundtriggers.h"

namespace vx {

namespace {

SoundEmitter::PositionProvider at(const Node& node) {
    // The emitter asks for the node's position at each use, so the node must outlive it.
    return [&node] { return node.absolutePosition(); };
}

} // namespace

FormSounds::FormSounds(SoundManager& manager, std::function<bool()> effectsOn)
    : manager_(manager), effectsOn_(std::move(effectsOn)), menuWindow_(manager),
      pointer_(manager) {
    prepareViewSwitch(menuWindow_);
}

FormSounds::~FormSounds() { *alive_ = false; }

void FormSounds::viewSwitched() { playEffect(menuWindow_, effectsOn_()); }

void FormSounds::pointerPressed(bool inGameView) {
    playPointerClick(pointer_, inGameView, effectsOn_());
}

void FormSounds::controlSound(const void* control, ControlSound sound) {
    // A pair not seen before gets an empty pointer here, filled just below.
    std::unique_ptr<SoundEmitter>& emitter = controls_[{control, sound}];
    const bool click =
        sound == ControlSound::checkBoxClick || sound == ControlSound::softCheckBoxClick;
    if (!emitter) {
        emitter = std::make_unique<SoundEmitter>(manager_);
        // Only the clicks need preparing; enter and leave play on a plain emitter.
        if (click) prepareCheckBoxClick(*emitter);
    }
    switch (sound) {
    case ControlSound::buttonEnter: playButtonEnter(*emitter, effectsOn_()); break;
    case ControlSound::buttonLeave: playButtonLeave(*emitter, effectsOn_()); break;
    case ControlSound::checkBoxClick:
    case ControlSound::softCheckBoxClick:
        playCheckBoxClick(*emitter, sound == ControlSound::softCheckBoxClick, effectsOn_());
        break;
    }
}

const SoundEmitter* FormSounds::controlEmitter(const void* control, ControlSound sound) const {
    auto it = controls_.find({control, sound});
    return it == controls_.end() ? nullptr : it->second.get();
}

std::shared_ptr<const BoardSounds> FormSounds::wireBoard(GrapheView& view) {
    auto sounds = std::make_shared<BoardSounds>();
    sounds->selection = std::make_unique<SoundEmitter>(manager_, at(view));
    prepareSelection(*sounds->selection);
    SoundManager* manager = &manager_;
    // The hooks copy these pointers rather than this, which may be gone when they fire.
    std::shared_ptr<const bool> alive = alive_;
    std::function<bool()> effectsOn = effectsOn_;
    GrapheView* board = &view;

    view.playSelectionSample = [sounds, effectsOn] {
        playSelection(*sounds->selection, effectsOn());
    };
    view.playRemovalSample = [sounds, effectsOn, manager, alive, board](TArete& a) {
        // No new emitter once the sounds are closing.
        if (!*alive) return;
        auto emitter =
            std::make_unique<SoundEmitter>(*manager, at(board->planet(a.sommet1->index)));
        prepareRemoval(*emitter);
        playEffect(*emitter, effectsOn());
        // Kept so it plays to its end; the vector grows by one with each cut.
        sounds->removals.push_back(std::move(emitter));
    };
    view.playExplosionSample = [sounds, effectsOn, manager, alive, board](Tsommet& s) {
        auto& emitter = sounds->explosions[s.index];
        if (!emitter) {
            // An emitter made earlier still plays after alive clears; only making a new one is
            // refused.
            if (!*alive) return;
            emitter = std::make_unique<SoundEmitter>(*manager, at(board->planet(s.index)));
            prepareExplosion(*emitter);
        }
        playEffect(*emitter, effectsOn());
    };
    return sounds;
}

} // namespace vx
