#pragma once
// What the board knows of a player: the planets it captured in the current game.
#include <cstdint>

namespace vx {

class Tplayer {
public:
    std::int32_t score = 0;
};

} // namespace vx
