/*
 * Picks the computer's cut by copying the board into an analysis configuration and mapping the
 * edge number it returns back to the board's edge list.
 */
#include "ai/choose.h"

#include "ai/boardconfiguration.h"
#include "board/graphe.h"
#include "core/assertion.h"

namespace vx {

TArete* chooseComputerArete(const Tgraphe& board) {
    if (!board.hasAreteLeft())
        return nullptr;
    auto config = configurationFromBoard(board);
    std::int32_t a = config->chooseArete();
    // The returned number must name a board edge.
    check(a >= 0 && static_cast<std::size_t>(a) < board.listAretes.size(), "chooseComputerArete");
    return board.listAretes[static_cast<std::size_t>(a)].get();
}

} // namespace vx
