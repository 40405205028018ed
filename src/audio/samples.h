#pragma once
// The game's twelve sound samples and their loading at start-up.
#include "audio/samplelist.h"
#include "engine/audio/samplelibrary.h"

#include <string>

namespace vx {

// Loads the twelve samples from `directory`. A missing directory is said once on standard
// error and the game goes on without sound effects; so is each sample that cannot be read.
// Returns the number of samples loaded.
int loadSamples(SampleLibrary& library, const std::string& directory);

} // namespace vx
