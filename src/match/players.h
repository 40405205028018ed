#pragma once
// The two kinds of seat. A player's kind is its class and nothing else.
#include "board/player.h"

namespace vx {

// A human who cuts with the pointer.
class Thuman : public Tplayer {};

// The computer.
class TIA : public Tplayer {};

inline bool isHuman(const Tplayer& p) {
    return dynamic_cast<const Thuman*>(&p) != nullptr;
}
inline bool isComputer(const Tplayer& p) {
    return dynamic_cast<const TIA*>(&p) != nullptr;
}

} // namespace vx
