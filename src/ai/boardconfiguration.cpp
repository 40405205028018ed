/*
 * Builds the computer's analysis copy of a board: one component entry per board component, filled
 * with every planet and then with every live edge. Planets go in first, since adding an edge looks
 * up both of its endpoints by board index.
 */
#include "ai/boardconfiguration.h"

#include "board/graphe.h"

namespace vx {

std::unique_ptr<TGameConfiguration> configurationFromBoard(const Tgraphe& board) {
    auto config = std::make_unique<TGameConfiguration>(board.componentCount);
    auto& composantes = config->composantes;
    // Component ids are taken as starting at 1, so a planet with componentId 3 lands in entry 2,
    // under its position in the board's planet list.
    for (std::size_t i = 0; i < board.listSommets.size(); ++i) {
        const Tsommet& s = *board.listSommets[i];
        composantes.at(static_cast<std::size_t>(s.componentId - 1))
            ->addSommet(static_cast<std::int32_t>(i));
    }
    for (std::size_t i = 0; i < board.listAretes.size(); ++i) {
        const TArete& e = *board.listAretes[i];
        // Removed edges stay in the board's list, so the loop index still equals the board edge
        // number, but the copy holds only edges that can still be cut.
        if (e.removed)
            continue;
        composantes.at(static_cast<std::size_t>(e.sommet1->componentId - 1))
            ->addArete(e.sommet1->index, e.sommet2->index, static_cast<std::int32_t>(i));
    }
    return config;
}

} // namespace vx
