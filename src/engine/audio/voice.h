#pragma once
// One sounding copy of an emitter's template on a source of the audio device. It ends by
// itself when the sample has played through, or at once when destroyed.
#include "engine/audio/sample.h"
#include "engine/audio/soundtemplate.h"

#include <glm/vec3.hpp>

#include <memory>

namespace vx {

class Voice {
  public:
    // Interface voices sit on the listener and are never attenuated by distance.
    enum class Placement { InScene, Interface };

    // Starts playing at once; null when the device has no source left. An in-scene voice at
    // the template's far distance or beyond is heard at `farLoudness` of its volume.
    static std::unique_ptr<Voice> start(std::shared_ptr<const Sample> sample,
                                        const SoundTemplate& settings, Placement placement,
                                        const glm::vec3& position, float farLoudness);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // True until the sample has played through (or the voice was stopped).
    bool sounding() const;
    // Moves an in-scene voice; interface voices stay on the listener.
    void place(const glm::vec3& position);

    // The copy of the template this voice was started from.
    const SoundTemplate& settings() const { return settings_; }
    const Sample& sample() const { return *sample_; }
    // What the device was told, read back from the source.
    float gain() const;
    float pitch() const;
    glm::vec3 position() const;
    bool relativeToListener() const;

  private:
    Voice(unsigned source, std::shared_ptr<const Sample> sample, const SoundTemplate& settings);

    unsigned source_ = 0;
    // Released after the source, so the buffer is no longer in use when it goes.
    std::shared_ptr<const Sample> sample_;
    SoundTemplate settings_;
};

} // namespace vx
