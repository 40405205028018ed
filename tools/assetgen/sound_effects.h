#pragma once

#include <string>

#include "audio/samplelist.h"

namespace vx::assetgen {

// Writes samples/<sampleName(which)>: mono, 44100 Hz, MP3.
bool writeSoundEffect(const std::string& dir, SampleId which);

} // namespace vx::assetgen
