/*
 * Captures a board's planets and links into a StartPosition and builds an equal board back from
 * one. Links keep their order both ways, so link k of the record is edge k of the rebuilt board.
 */
#include "match/startposition.h"

#include "board/graphe.h"

namespace vx {

bool StartPosition::operator==(const StartPosition& other) const {
    if (links != other.links || planets.size() != other.planets.size())
        return false;
    for (std::size_t k = 0; k < planets.size(); ++k)
        if (planets[k].x != other.planets[k].x || planets[k].y != other.planets[k].y ||
            planets[k].z != other.planets[k].z)
            return false;
    return true;
}

StartPosition startPositionOf(const Tgraphe& board) {
    StartPosition start;
    start.planets.reserve(board.listSommets.size());
    for (const auto& s : board.listSommets)
        start.planets.push_back(s->position);
    start.links.reserve(board.listAretes.size());
    for (const auto& e : board.listAretes)
        start.links.push_back({e->sommet1->index, e->sommet2->index, e->removed});
    return start;
}

std::unique_ptr<Tgraphe> boardFrom(const StartPosition& start) {
    auto board = std::make_unique<Tgraphe>();
    // addSommet doubles x and y; halving first keeps the place exactly.
    for (const Vec3& p : start.planets)
        board->addSommet(p.x / 2, p.y / 2, p.z);
    // Added in record order, so edge number k is link k; the cut loop below relies on this.
    for (const StartLink& l : start.links)
        board->addArete(l.sommet1, l.sommet2);
    board->buildAdjacency();
    Tplayer nobody;
    for (const StartLink& l : start.links) {
        if (!l.cut)
            continue;
        // The link's position in start.links is its edge number.
        TArete& e = board->arete(static_cast<int>(&l - start.links.data()));
        board->adjacency[static_cast<std::size_t>(l.sommet1)][static_cast<std::size_t>(l.sommet2)] = 0;
        board->adjacency[static_cast<std::size_t>(l.sommet2)][static_cast<std::size_t>(l.sommet1)] = 0;
        // Cut for a default player, so no seat is credited with it.
        e.cut(nobody);
    }
    board->labelComponents();
    return board;
}

} // namespace vx
