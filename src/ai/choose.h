#pragma once
// The computer's move: the board edge it cuts in the current position.

namespace vx {

class Tgraphe;
class TArete;

// The edge the computer cuts, or none when no live edge is left.
TArete* chooseComputerArete(const Tgraphe& board);

} // namespace vx
