/*
 * Opens a sound file through the sndfile decoder and reads it as interleaved 16-bit frames, or
 * whole and averaged to mono. open accepts only what openRegularFile allows within the size limit,
 * then hands the descriptor to the decoder. Each decoder call (open, read, seek) runs inside a
 * HeldDecoderOutput, so its standard-error output is captured. Any captured output marks the file
 * damaged, reported once per open. close resets the decoder state but not the path or error, and
 * the object can be opened again.
 */
#include "engine/audio/soundfile.h"

#include <sndfile.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "core/quote.h"
#include "engine/io/safefile.h"

namespace vx {

namespace {

// Far above any sound of the game.
constexpr std::uint64_t soundFileLimit = 256ull << 20;

// While held, whatever the decoder writes to standard error goes to a memory file instead, so
// a damaged file cannot flood the terminal; said() tells whether anything was written.
class HeldDecoderOutput {
  public:
    HeldDecoderOutput() {
        // Flushes pending stderr text first so it reaches the real stream rather than the memory
        // file.
        std::fflush(stderr);
        held_ = ::memfd_create("vortalix3d-decoder", MFD_CLOEXEC);
        // Stderr is duplicated only when the memory file exists, so there is something to redirect
        // into; the close-on-exec copy stays out of child programs.
        saved_ = held_ >= 0 ? ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
        // active_ is true only when stderr was really redirected; otherwise release restores
        // nothing.
        active_ = saved_ >= 0 && ::dup2(held_, STDERR_FILENO) >= 0;
    }
    ~HeldDecoderOutput() {
        release();
        if (held_ >= 0)
            ::close(held_);
    }
    HeldDecoderOutput(const HeldDecoderOutput&) = delete;
    HeldDecoderOutput& operator=(const HeldDecoderOutput&) = delete;

    // Gives standard error back; said() still answers afterwards.
    void release() {
        if (active_) {
            // Flushes text buffered while held so it lands in the memory file, not on the restored
            // stream.
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
        }
        if (saved_ >= 0)
            ::close(saved_);
        saved_ = -1;
        active_ = false;
    }
    bool said() const {
        struct stat info {};
        // Any byte written while held leaves the memory file with a nonzero size; it stays
        // readable after release.
        return held_ >= 0 && ::fstat(held_, &info) == 0 && info.st_size > 0;
    }

  private:
    int held_ = -1;
    int saved_ = -1;
    bool active_ = false;
};

} // namespace

SoundFile::~SoundFile() {
    close();
}

SoundFile::SoundFile(SoundFile&& other) noexcept {
    *this = std::move(other);
}

SoundFile& SoundFile::operator=(SoundFile&& other) noexcept {
    if (this != &other) {
        close();
        // Leaves other without a handle so its destructor does not close the same decoder file.
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
        error_ = std::move(other.error_);
        damaged_ = other.damaged_;
        sampleRate_ = other.sampleRate_;
        channels_ = other.channels_;
        frames_ = other.frames_;
    }
    return *this;
}

bool SoundFile::open(const std::string& path) {
    close();
    path_ = path;
    error_.clear();
    FileProblem problem;
    int fd = openRegularFile(path, soundFileLimit, problem);
    if (fd < 0) {
        error_ = problem.reason;
        return false;
    }
    SF_INFO info{};
    HeldDecoderOutput held;
    // The decoder closes fd with the file, or at once when it cannot open it.
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
    // Stderr is given back before any result is checked, so messages from the rest of the game are
    // not captured.
    held.release();
    if (!file) {
        error_ = "not a sound file the decoder knows";
        return false;
    }
    // Both must be positive: readAllMono divides by channels, and the device needs a rate.
    if (info.channels <= 0 || info.samplerate <= 0) {
        sf_close(file);
        error_ = "a sound file without channels or rate";
        return false;
    }
    handle_ = file;
    // A file the decoder complained about still opens; it is only flagged and reported.
    if (held.said())
        noteDamage();
    sampleRate_ = info.samplerate;
    channels_ = info.channels;
    frames_ = info.frames;
    return true;
}

void SoundFile::close() {
    if (handle_)
        sf_close(static_cast<SNDFILE*>(handle_));
    handle_ = nullptr;
    damaged_ = false;
    sampleRate_ = 0;
    channels_ = 0;
    frames_ = 0;
}

void SoundFile::noteDamage() {
    if (damaged_)
        return;
    damaged_ = true;
    reportFile(path_, "damaged sound data; the decoder's own messages are not shown");
}

std::int64_t SoundFile::read(std::int16_t* out, std::int64_t frames) {
    if (!handle_ || frames <= 0)
        return 0;
    HeldDecoderOutput held;
    sf_count_t got = sf_readf_short(static_cast<SNDFILE*>(handle_), out, frames);
    held.release();
    if (held.said())
        noteDamage();
    return got;
}

bool SoundFile::rewind() {
    if (!handle_)
        return false;
    HeldDecoderOutput held;
    bool done = sf_seek(static_cast<SNDFILE*>(handle_), 0, SEEK_SET) == 0;
    held.release();
    if (held.said())
        noteDamage();
    return done;
}

std::vector<std::int16_t> SoundFile::readAllMono() {
    std::vector<std::int16_t> mono;
    if (!handle_)
        return mono;
    // Some decoders do not know the length in advance, so read in blocks until the end.
    const std::int64_t block = 4096;
    // One block holds block × channels values: stereo gives 8192 values for 4096 frames.
    std::vector<std::int16_t> frame(static_cast<std::size_t>(block * channels_));
    for (;;) {
        // Stops at zero frames (end) or a negative count, so an unknown length needs no frame
        // total.
        std::int64_t got = read(frame.data(), block);
        if (got <= 0)
            break;
        for (std::int64_t f = 0; f < got; ++f) {
            int sum = 0;
            for (int c = 0; c < channels_; ++c)
                sum += frame[static_cast<std::size_t>(f * channels_ + c)];
            // Integer division truncates toward zero: stereo samples 1000 and -3 sum to 997 and
            // give 498.
            mono.push_back(static_cast<std::int16_t>(sum / channels_));
        }
    }
    return mono;
}

} // namespace vx
