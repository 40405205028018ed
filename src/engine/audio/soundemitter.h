#pragma once
// A source of sound belonging to one object of the scene: a template of what it plays and at
// most one voice. Starting it while its voice still sounds does nothing; destroying it stops
// its voice.
#include "engine/audio/soundtemplate.h"
#include "engine/audio/voice.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>

namespace vx {

class SoundManager;

class SoundEmitter {
  public:
    // Where the owner is in the scene, asked when a voice starts and at each refresh.
    using PositionProvider = std::function<glm::vec3()>;

    // An interface sound (menu, pointer): heard on the listener, never attenuated.
    explicit SoundEmitter(SoundManager& manager);
    // A sound in the scene at the place the provider gives.
    SoundEmitter(SoundManager& manager, PositionProvider where);
    // A sound in the scene following a position its owner keeps up to date; the owner
    // outlives the emitter.
    SoundEmitter(SoundManager& manager, const glm::vec3* where);
    ~SoundEmitter();
    SoundEmitter(const SoundEmitter&) = delete;
    SoundEmitter& operator=(const SoundEmitter&) = delete;

    // The template of the voices started from now on.
    SoundTemplate& sound() { return template_; }
    const SoundTemplate& sound() const { return template_; }

    // A new voice from a copy of the template, unless the current one still sounds. It starts
    // at once rather than at the next refresh. Nothing plays when the sample is unknown, the
    // device is missing or every voice is taken.
    void start();
    // Ends the voice at once, if any.
    void stop();
    // True while the voice plays.
    bool sounding() const;
    // The voice, still sounding or not yet collected; null when there is none.
    const Voice* voice() const { return voice_.get(); }
    bool isInterface() const { return !where_; }

    // The manager's periodic update: lets a finished voice go and moves a sounding one.
    void refresh();
    // Lets a voice go that has ended; a sounding one is left alone.
    void collectEnded();
    // The manager is going away: the voice ends and the emitter plays nothing more.
    void detach();

  private:
    glm::vec3 position() const;
    void releaseVoice();

    SoundManager* manager_ = nullptr;
    PositionProvider where_;
    SoundTemplate template_;
    std::unique_ptr<Voice> voice_;
};

} // namespace vx
