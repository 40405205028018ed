#pragma once

#include <string>

namespace vx::assetgen {

// The seven pointer images, 48 × 48, bright on black (drawn additively). The pointer's hot
// spot is at (12, 12) in each image: the sprite's centre sits 12 pixels right of and below
// the pointer.
inline constexpr const char* kPointerNames[7] = {
    "mouse", "mousedestroy", "mousedrag", "mousesel", "mouseturn", "mouseattend", "mousedir"};

bool writePointer(const std::string& dir, int which);

} // namespace vx::assetgen
