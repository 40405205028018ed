#pragma once
// The two kinds of seat. A player's kind is its class and nothing else.
#include "ai/levels.h"
#include "board/player.h"

namespace vx {

// A human who cuts with the pointer.
class Thuman : public Tplayer {};

// The computer, at the level chosen for its seat.
class TIA : public Tplayer {
  public:
    explicit TIA(ComputerLevel computerLevel = ComputerLevel::normal) : level(computerLevel) {}
    const ComputerLevel level;
};

inline bool isHuman(const Tplayer& p) {
    return dynamic_cast<const Thuman*>(&p) != nullptr;
}
inline bool isComputer(const Tplayer& p) {
    return dynamic_cast<const TIA*>(&p) != nullptr;
}

} // namespace vx
