/*
 * Streams a sound file to an OpenAL source through a small queue of buffers. play() creates the
 * source and fills each buffer once. After that, the refill thread and update() both swap played
 * buffers for fresh frames under mutex_, and reads wrap to the file's start. The stream registers
 * with its SoundManager when built. detach() cuts it loose, and after that play() does nothing.
 */
#include "engine/audio/musicstream.h"

#include "engine/audio/soundmanager.h"

#include <AL/al.h>

#include <algorithm>
#include <chrono>

namespace vx {

MusicStream::MusicStream(SoundManager& manager) : manager_(&manager) {
    manager_->attach(this);
}

MusicStream::~MusicStream() {
    // After detach(), manager_ is null and the manager is not told again.
    close();
    if (manager_)
        manager_->detach(this);
}

void MusicStream::detach() {
    // Stopping the thread first means no refill touches the source after its release.
    stopRefilling();
    std::lock_guard lock(mutex_);
    releaseSource();
    manager_ = nullptr;
}

bool MusicStream::open(const std::string& path) {
    SoundFile file;
    if (!file.open(path)) {
        error_ = file.error();
        return false;
    }
    if (file.channels() > 2) {
        error_ = "more than two channels";
        return false;
    }
    // The new file is checked before close(), so a failed open leaves the current music playing.
    error_.clear();
    close();
    std::lock_guard lock(mutex_);
    file_ = std::move(file);
    loops_ = 0;
    framesStreamed_ = 0;
    return true;
}

void MusicStream::play() {
    {
        std::lock_guard lock(mutex_);
        // With no file, manager or active device, play() returns quietly and no refill thread
        // starts.
        if (!file_.isOpen() || !manager_ || !manager_->active())
            return;
        if (!source_) {
            // Clears any earlier error so that the checks below see only these calls.
            alGetError();
            ALuint source = 0;
            alGenSources(1, &source);
            if (alGetError() != AL_NO_ERROR)
                return;
            ALuint buffers[kBufferCount];
            alGenBuffers(kBufferCount, buffers);
            if (alGetError() != AL_NO_ERROR) {
                // source_ stays zero when the buffers fail, so a later play() tries again from the
                // start.
                alDeleteSources(1, &source);
                return;
            }
            source_ = source;
            std::copy(buffers, buffers + kBufferCount, buffers_);
            // The music is heard on the listener, never placed nor attenuated.
            alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
            alSourcef(source_, AL_ROLLOFF_FACTOR, 0.0f);
            applyGain();
            applyPitch();
            for (ALuint buffer : buffers_) {
                // A buffer that gets no frames stays unqueued; refill() only recycles processed
                // buffers, so it is never used.
                if (fill(buffer))
                    alSourceQueueBuffers(source_, 1, &buffer);
            }
        }
        started_ = true;
        alSourcePlay(source_);
    }
    startRefilling();
}

bool MusicStream::playing() const {
    std::lock_guard lock(mutex_);
    if (!source_)
        return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void MusicStream::setFrequency(int frequency) {
    std::lock_guard lock(mutex_);
    frequency_ = frequency;
    applyPitch();
}

void MusicStream::setVolume(int volume) {
    std::lock_guard lock(mutex_);
    volume_ = std::clamp(volume, 0, 255);
    applyGain();
}

void MusicStream::applyPitch() {
    if (source_ && frequency_ > 0 && file_.sampleRate() > 0)
        alSourcef(source_, AL_PITCH, float(frequency_) / float(file_.sampleRate()));
}

void MusicStream::applyGain() {
    if (source_)
        alSourcef(source_, AL_GAIN, float(volume_) / 255.0f);
}

void MusicStream::update() {
    std::lock_guard lock(mutex_);
    refill();
}

void MusicStream::refill() {
    if (!source_ || !started_)
        return;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    // Each played buffer is unqueued and refilled in place; one that gets no frames leaves the
    // queue.
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        if (fill(buffer))
            alSourceQueueBuffers(source_, 1, &buffer);
    }
    // A long stall lets the queue run dry and the source stops: carry on from where it was.
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    ALint queued = 0;
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    // The source restarts only while something is queued, so a stream that yields nothing stays
    // stopped.
    if (state != AL_PLAYING && queued > 0)
        alSourcePlay(source_);
}

void MusicStream::close() {
    stopRefilling();
    std::lock_guard lock(mutex_);
    releaseSource();
    file_.close();
    started_ = false;
}

void MusicStream::startRefilling() {
    // At most one refill thread; a call while it runs does nothing.
    if (refillThread_.joinable())
        return;
    stopRefill_ = false;
    refillThread_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        while (!stopRefill_) {
            // wait_for releases mutex_ while it sleeps, so other calls get the lock between
            // refills; stopRefilling's notify cuts the wait short.
            wake_.wait_for(lock, std::chrono::duration<double>(kRefillSeconds));
            if (!stopRefill_)
                refill();
        }
    });
}

void MusicStream::stopRefilling() {
    if (!refillThread_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        stopRefill_ = true;
    }
    wake_.notify_all();
    // Joined after the lock is released, since the thread needs mutex_ to see the flag and leave
    // its loop.
    refillThread_.join();
}

float MusicStream::gain() const {
    std::lock_guard lock(mutex_);
    if (!source_)
        return 0.0f;
    ALfloat value = 0;
    alGetSourcef(source_, AL_GAIN, &value);
    return value;
}

float MusicStream::pitch() const {
    std::lock_guard lock(mutex_);
    if (!source_)
        return 0.0f;
    ALfloat value = 0;
    alGetSourcef(source_, AL_PITCH, &value);
    return value;
}

bool MusicStream::fill(unsigned buffer) {
    const int channels = file_.channels();
    // Each fill asks for a quarter second: at 44100 Hz that is 11025 frames, or 22050 samples in
    // stereo.
    const auto frames = static_cast<std::int64_t>(file_.sampleRate() * kBufferSeconds);
    block_.resize(static_cast<std::size_t>(frames * channels));
    std::int64_t got = readLooping(block_.data(), frames);
    if (got <= 0)
        return false;
    ALenum format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size counts only the frames actually read, so a short read queues a shorter buffer.
    alBufferData(buffer, format, block_.data(),
                 static_cast<ALsizei>(got * channels * sizeof(std::int16_t)), file_.sampleRate());
    return true;
}

std::int64_t MusicStream::readLooping(std::int16_t* out, std::int64_t frames) {
    std::int64_t total = 0;
    // Two wraps in a row without a frame read means the file has nothing left to give.
    int emptyWraps = 0;
    // A zero-frame file rewinds twice, counts two loops and returns 0.
    while (total < frames && emptyWraps < 2) {
        std::int64_t got = file_.read(out + total * file_.channels(), frames - total);
        if (got > 0) {
            total += got;
            emptyWraps = 0;
            continue;
        }
        // A file that cannot rewind ends the read with what was gathered.
        if (!file_.rewind())
            break;
        ++loops_;
        ++emptyWraps;
    }
    framesStreamed_ += total;
    return total;
}

void MusicStream::releaseSource() {
    if (!source_)
        return;
    alSourceStop(source_);
    ALuint source = source_;
    alDeleteSources(1, &source);
    alDeleteBuffers(kBufferCount, buffers_);
    // A zero source_ is what tells play() to build a fresh source.
    source_ = 0;
    std::fill(buffers_, buffers_ + kBufferCount, 0u);
}

} // namespace vx
