#pragma once
// Where a seat's cuts come from. Every cut reaches the match through MatchController::cut,
// checked against the turn and the board; a source only decides which link its seat cuts. The
// person's cuts come from the pointer, the keys and the pad, which call cut themselves; the
// computer decides at the start of its turn and its cut is carried out once the window has
// shown it. A player on another computer or a replayed record are further sources.
#include <memory>

#include "ai/levels.h"
#include "match/matchsetup.h"

namespace vx {

class Tgraphe;
class TArete;

class MoveSource {
  public:
    virtual ~MoveSource() = default;
    // The seat's turn has begun on this board. A source that decides at once names the link it
    // will cut; one that waits for its player names none.
    virtual const TArete* turnStarted(const Tgraphe& board) = 0;
};

// A person at this computer: the cut comes later, from the input.
class PersonMoves final : public MoveSource {
  public:
    const TArete* turnStarted(const Tgraphe&) override { return nullptr; }
};

// A player on another computer: the cut comes later, from the network.
class RemoteMoves final : public MoveSource {
  public:
    const TArete* turnStarted(const Tgraphe&) override { return nullptr; }
};

// The computer at its level.
class ComputerMoves final : public MoveSource {
  public:
    explicit ComputerMoves(ComputerLevel level) : level_(level) {}
    const TArete* turnStarted(const Tgraphe& board) override;

  private:
    ComputerLevel level_;
};

// The source for a seat of the set-up.
std::unique_ptr<MoveSource> makeMoveSource(const Seat& seat);

} // namespace vx
