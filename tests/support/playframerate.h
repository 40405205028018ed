#pragma once
// The frame rate a player sees in a game: the real game on a private X server, its window at
// a given size, two persons to move so that nothing but the view changes, the board in view.
// The game says "frame rate N" once a second while its game view is shown (--report); the
// first reports (the start, the board flying in) are left out.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vx::testing {

struct PlayFrameRates {
    // Why there is no figure; empty when the game ran and reported.
    std::string error;
    // The reports kept, in order.
    std::vector<double> rates;
    // The game's processor time (all its threads) per frame over the kept reports, seconds.
    double processorSecondsPerFrame = 0;
    // The middle of the kept reports.
    double median() const;
    // The frames one processor's whole time would give the game, from its processor time
    // per frame: on a busy machine the frames seen drop, this does not. The game uses more
    // than one processor when it has them, so this is below what a quiet machine shows.
    double framesPerProcessorSecond() const;
};

// User plus system time of a running process, seconds; negative when it cannot be read.
double processorSeconds(pid_t pid);

// Starts a private copy of builtGame with `planets` planets in a width x height window on a
// screen of that size, skips `warmUp` reports and keeps the next `count`. Gives up after
// `seconds` of wall time.
PlayFrameRates measurePlayFrameRates(const std::filesystem::path& builtGame, int planets,
                                     int width, int height, int warmUp, int count,
                                     double seconds);

} // namespace vx::testing
