#pragma once
// The two kinds of seat as players on the board. Which kind a seat is comes from the game's
// MatchSetup (MatchController::seatKind), never from the player's class.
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

} // namespace vx
