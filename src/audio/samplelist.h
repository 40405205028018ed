#pragma once
// The game's sound samples: one list for the game, which loads them into its library, and for
// the asset generator, which writes them. Plain data, so the generator can include it alone.
#include <array>
#include <cstddef>

namespace vx {

// Each sample by its role, in the order of kSampleNames (the order the library adds them).
enum class SampleId {
    destroyEdge1,
    destroyEdge2,
    destroyEdge3,
    destroyEdge4,
    enterButton,
    leaveButton,
    checkBoxClick,
    select,
    explosion,
    viewSwitch,
    clickMenu,
    clickGame
};

// The file names under samples/.
inline constexpr std::array<const char*, 12> kSampleNames = {
    "destroyedge1.mp3", "destroyedge2.mp3", "destroyedge3.mp3",  "destroyedge4.mp3",
    "enterbutton.mp3",  "leavebutton.mp3",  "checkboxclick.mp3", "select.mp3",
    "explosion.mp3",    "bouge.mp3",        "clickmenu.mp3",     "clickgame.mp3"};
inline constexpr std::size_t kSampleCount = kSampleNames.size();
// The four sounds of a cut link, one drawn at random for each cut.
inline constexpr int kDestroyEdgeSamples = 4;

constexpr const char* sampleName(SampleId sample) {
    return kSampleNames[static_cast<std::size_t>(sample)];
}

} // namespace vx
