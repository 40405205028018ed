#pragma once
// The game's sound effects tied to the window, the pointer and each board: who owns which
// emitter, where it sounds, and the effects box consulted as each one fires.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/soundemitter.h"
#include "engine/audio/soundmanager.h"
#include "menu/menuhost.h"
#include "scene/grapheview.h"

namespace vx {

// A board's emitters, kept alive by the board view's hooks that share them.
struct BoardSounds {
    std::unique_ptr<SoundEmitter> selection;
    // Each cut adds one on the cut edge's first planet; none is reused.
    std::vector<std::unique_ptr<SoundEmitter>> removals;
    // By planet index, made at the planet's first capture.
    std::map<int, std::unique_ptr<SoundEmitter>> explosions;
};

class FormSounds {
  public:
    // `effectsOn` is asked at the moment an effect fires.
    FormSounds(SoundManager& manager, std::function<bool()> effectsOn);
    // The device is closing: boards already wired make no new emitters from now on.
    ~FormSounds();
    FormSounds(const FormSounds&) = delete;
    FormSounds& operator=(const FormSounds&) = delete;

    // The view changes between menu and game: the menu window's whoosh.
    void viewSwitched();
    // Any press on the scene: the pointer sprite's click.
    void pointerPressed(bool inGameView);
    // A menu control's sound: a button's enter or leave, a check box's click, played by its
    // sound trigger. Each control has an emitter of its own for each of its sounds, so hovering
    // quickly across buttons lets their sounds overlap, while one button's sound still playing
    // is not started again. `control` only tells the controls apart.
    void controlSound(const void* control, ControlSound sound);
    // The emitter controlSound gave that control and sound; null before its first trigger.
    const SoundEmitter* controlEmitter(const void* control, ControlSound sound) const;
    // Gives a new board its selection emitter, and its cuts and captures their sounds. The
    // emitters belong to the board's hooks, so they go when the board goes.
    // Returns them for a look; the hooks keep them as long as the board lives.
    std::shared_ptr<const BoardSounds> wireBoard(GrapheView& view);

    SoundEmitter& menuWindow() { return menuWindow_; }
    SoundEmitter& pointer() { return pointer_; }

  private:
    SoundManager& manager_;
    std::function<bool()> effectsOn_;
    // Shared with the boards' hooks, which outlive this object when the device closes first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    SoundEmitter menuWindow_;
    SoundEmitter pointer_;
    std::map<std::pair<const void*, ControlSound>, std::unique_ptr<SoundEmitter>> controls_;
};

} // namespace vx
