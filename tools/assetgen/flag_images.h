#pragma once

#include <string>

namespace vx::assetgen {

// textures/flag_english.png and textures/flag_francais.png, 100 × 80 (shown at 25 × 20).
bool writeEnglishFlag(const std::string& dir);
bool writeFrenchFlag(const std::string& dir);

} // namespace vx::assetgen
