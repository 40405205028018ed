#include "engine/audio/soundmanager.h"

#include "engine/audio/musicstream.h"
#include "engine/audio/soundemitter.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace vx {

namespace {

// Drops what the ALSA library reports.
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// The sound library and the ALSA library it opens report a missing device on standard error,
// eight lines or more, before the game says it in one. Both are quieted while the device
// opens, unless the player asked for the sound library's log (ALSOFT_LOGLEVEL). Returns
// whether the log level was set here, to be taken back once the device is open.
bool quietDeviceMessages() {
    if (std::getenv("ALSOFT_LOGLEVEL"))
        return false;
    // Read by the sound library when it first starts, which is the device's opening.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // The sound library loads ALSA itself; loading it first shares the same instance.
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
            set(&ignoreAlsaMessage);
    }
    return true;
}

} // namespace

SoundManager::SoundManager() : SoundManager(Options{}) {}

SoundManager::SoundManager(const Options& options) : options_(options) {
    bool quieted = quietDeviceMessages();
    ALCdevice* device = alcOpenDevice(nullptr);
    // The programs the game starts later see the environment as it was.
    if (quieted)
        unsetenv("ALSOFT_LOGLEVEL");
    ALCcontext* context = nullptr;
    if (device) {
        const ALCint attributes[] = {ALC_FREQUENCY, options_.frequency, 0};
        context = alcCreateContext(device, attributes);
        if (!context || !alcMakeContextCurrent(context)) {
            if (context)
                alcDestroyContext(context);
            alcCloseDevice(device);
            device = nullptr;
            context = nullptr;
        }
    }
    if (!context) {
        std::fprintf(stderr, "No audio device could be opened: the game runs without sound.\n");
        samples_.setEnabled(false);
        masterVolume_ = std::clamp(options_.masterVolume, 0.0f, 1.0f);
        return;
    }
    device_ = device;
    context_ = context;
    // In-scene voices fall in a straight line between their near and far distances.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    alDopplerFactor(1.0f);
    setMasterVolume(options_.masterVolume);
    applyListener();
}

SoundManager::~SoundManager() {
    // Voices and buffers belong to the context: they go before it.
    for (SoundEmitter* emitter : emitters_)
        emitter->detach();
    emitters_.clear();
    for (MusicStream* stream : streams_)
        stream->detach();
    streams_.clear();
    samples_.clear();
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context_));
        alcCloseDevice(static_cast<ALCdevice*>(device_));
    }
}

int SoundManager::outputFrequency() const {
    if (!device_)
        return 0;
    ALCint frequency = 0;
    alcGetIntegerv(static_cast<ALCdevice*>(device_), ALC_FREQUENCY, 1, &frequency);
    return frequency;
}

void SoundManager::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (context_)
        alListenerf(AL_GAIN, masterVolume_);
}

bool SoundManager::refresh(double now) {
    if (refreshedOnce_ && now - lastRefresh_ < options_.refreshInterval)
        return false;
    refreshedOnce_ = true;
    lastRefresh_ = now;
    if (!context_)
        return true;
    applyListener();
    // An emitter's refresh never creates or destroys emitters, so the list stays as it is.
    for (SoundEmitter* emitter : emitters_)
        emitter->refresh();
    return true;
}

void SoundManager::attach(SoundEmitter* emitter) {
    emitters_.push_back(emitter);
}

void SoundManager::detach(SoundEmitter* emitter) {
    auto it = std::find(emitters_.begin(), emitters_.end(), emitter);
    if (it != emitters_.end())
        emitters_.erase(it);
}

void SoundManager::attach(MusicStream* stream) {
    streams_.push_back(stream);
}

void SoundManager::detach(MusicStream* stream) {
    auto it = std::find(streams_.begin(), streams_.end(), stream);
    if (it != streams_.end())
        streams_.erase(it);
}

bool SoundManager::reserveVoice() {
    // Voices that ended since the last refresh still hold their place until collected.
    if (voicesInUse_ >= options_.voices) {
        for (SoundEmitter* emitter : emitters_)
            emitter->collectEnded();
    }
    if (voicesInUse_ >= options_.voices)
        return false;
    ++voicesInUse_;
    return true;
}

void SoundManager::releaseVoice() {
    if (voicesInUse_ > 0)
        --voicesInUse_;
}

void SoundManager::applyListener() {
    const Listener& l = listener_;
    alListener3f(AL_POSITION, l.position.x, l.position.y, l.position.z);
    alListener3f(AL_VELOCITY, l.velocity.x, l.velocity.y, l.velocity.z);
    const ALfloat orientation[] = {l.facing.x, l.facing.y, l.facing.z, l.up.x, l.up.y, l.up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

} // namespace vx
