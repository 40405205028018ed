#pragma once
// The game's twelve sound samples and their loading at start-up.
#include "engine/audio/samplelibrary.h"

#include <array>
#include <string>

namespace vx {

// In the order they are added to the library.
inline const std::array<std::string, 12> kSampleNames = {
    "destroyedge1.mp3", "destroyedge2.mp3", "destroyedge3.mp3",  "destroyedge4.mp3",
    "enterbutton.mp3",  "leavebutton.mp3",  "checkboxclick.mp3", "select.mp3",
    "explosion.mp3",    "bouge.mp3",        "clickmenu.mp3",     "clickgame.mp3"};

// Loads the twelve samples from `directory`. A missing directory is said once on standard
// error and the game goes on without sound effects; so is each sample that cannot be read.
// Returns the number of samples loaded.
int loadSamples(SampleLibrary& library, const std::string& directory);

} // namespace vx
