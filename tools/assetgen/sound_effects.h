#pragma once

#include <string>

namespace vx::assetgen {

// The twelve samples of samples/, in the order the game adds them to its library.
inline constexpr const char* kSampleNames[12] = {
    "destroyedge1.mp3", "destroyedge2.mp3", "destroyedge3.mp3",  "destroyedge4.mp3",
    "enterbutton.mp3",  "leavebutton.mp3",  "checkboxclick.mp3", "select.mp3",
    "explosion.mp3",    "bouge.mp3",        "clickmenu.mp3",     "clickgame.mp3"};

// Writes samples/<kSampleNames[which]>: mono, 44100 Hz, MP3.
bool writeSoundEffect(const std::string& dir, int which);

} // namespace vx::assetgen
