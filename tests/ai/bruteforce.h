#pragma once
// A plain search of whole games for checking the expert: no remembered positions, no move
// order, no pruning, every cut tried.
#include <cstdint>
#include <vector>

#include "board/graphe.h"

namespace vx::test {

// The live links of a board with their board edge numbers.
struct PlainPosition {
    std::vector<int> edgeNumbers;
    std::vector<std::pair<int, int>> ends;
};

PlainPosition plainPositionOf(const Tgraphe& board);

// For every live link (in board edge order), the cutter's points minus the opponent's to the
// end of the game when it is cut first and both sides then play their best.
// plainMinimaxCutValues tries every order of cuts (small positions only); subsetCutValues
// works out the value of every subset of the live links, smallest first (up to 22 links).
std::vector<int> plainMinimaxCutValues(const PlainPosition& position);
std::vector<int> subsetCutValues(const PlainPosition& position);
// The value for the player to move of every subset of the live links (bit k: link k of the
// position is live), from the same plain search (up to 22 links).
std::vector<std::int8_t> subsetValueTable(const PlainPosition& position);

} // namespace vx::test
