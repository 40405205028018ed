/*
 * Builds a seat's move source from its kind: person and remote seats name no link, and a computer
 * seat picks one at its level when its turn starts.
 */
#include "match/movesource.h"

namespace vx {

const TArete* ComputerMoves::turnStarted(const Tgraphe& board) {
    return chooseAreteAtLevel(board, level_);
}

std::unique_ptr<MoveSource> makeMoveSource(const Seat& seat) {
    switch (seat.kind) {
    case SeatKind::person:
        return std::make_unique<PersonMoves>();
    case SeatKind::remote:
        return std::make_unique<RemoteMoves>();
    case SeatKind::computer:
        break;
    }
    return std::make_unique<ComputerMoves>(seat.level);
}

} // namespace vx
