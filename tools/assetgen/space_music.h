#pragma once

#include <string>

namespace vx::assetgen {

// music/space.mp3: a 72-second ambient loop, stereo 44100 Hz, whose end flows into its start.
bool writeSpaceMusic(const std::string& dir);

} // namespace vx::assetgen
