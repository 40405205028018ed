/*
 * Ties each emitter to a manager that lists it from construction until destruction, or until the
 * manager calls detach. The manager's voice count is kept in step: reserveVoice comes before a
 * voice is made, and releaseVoice follows whenever one is dropped. Once manager_ is null, start
 * does nothing and releasing touches no count.
 */
#include "engine/audio/soundemitter.h"

#include "engine/audio/soundmanager.h"

namespace vx {

SoundEmitter::SoundEmitter(SoundManager& manager) : manager_(&manager) {
    manager_->attach(this);
}

SoundEmitter::SoundEmitter(SoundManager& manager, PositionProvider where)
    : manager_(&manager), where_(std::move(where)) {
    manager_->attach(this);
}

SoundEmitter::SoundEmitter(SoundManager& manager, const glm::vec3* where)
    : manager_(&manager), where_([where] { return *where; }) {
    manager_->attach(this);
}

SoundEmitter::~SoundEmitter() {
    releaseVoice();
    if (manager_)
        manager_->detach(this);
}

void SoundEmitter::start() {
    if (!manager_ || !manager_->active())
        return;
    if (sounding())
        return;
    // Drops an ended voice that was not yet collected, so its slot is given back before a new one
    // is reserved.
    releaseVoice();
    std::shared_ptr<const Sample> sample = manager_->samples().share(template_.sampleName);
    if (!sample || !manager_->reserveVoice())
        return;
    auto placement = isInterface() ? Voice::Placement::Interface : Voice::Placement::InScene;
    voice_ = Voice::start(std::move(sample), template_, placement, position(),
                          manager_->farLoudness());
    // A slot was reserved but no voice came of it, so it is handed back.
    if (!voice_)
        manager_->releaseVoice();
}

void SoundEmitter::stop() {
    releaseVoice();
}

bool SoundEmitter::sounding() const {
    return voice_ && voice_->sounding();
}

void SoundEmitter::refresh() {
    if (!voice_)
        return;
    if (!voice_->sounding())
        releaseVoice();
    else if (!isInterface())
        voice_->place(position());
}

void SoundEmitter::collectEnded() {
    if (voice_ && !voice_->sounding())
        releaseVoice();
}

void SoundEmitter::detach() {
    releaseVoice();
    manager_ = nullptr;
}

glm::vec3 SoundEmitter::position() const {
    return where_ ? where_() : glm::vec3(0.0f);
}

void SoundEmitter::releaseVoice() {
    if (!voice_)
        return;
    voice_.reset();
    if (manager_)
        manager_->releaseVoice();
}

} // namespace vx
