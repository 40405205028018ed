#pragma once
// An edge of the board: a link between two planets that a move cuts.
#include <cstdint>

#include "core/vec3.h"

namespace vx {

class Tgraphe;
class Tsommet;
class Tplayer;

class TArete {
public:
    // Checks that both endpoints exist and differ, and adds one to both degrees.
    TArete(Tgraphe& board, Tsommet* sommet1, Tsommet* sommet2);

    Tsommet* const sommet1;
    Tsommet* const sommet2;
    bool selected = false;
    bool removed = false;
    // Preferred length parameter of the layout springs, in [1.5, 2.5).
    float restLength = 1.5f;
    // Position in the board's listAretes: the edge number.
    std::int32_t number = -1;

    // Removes the edge on behalf of the player; each endpoint loses an edge.
    void cut(Tplayer& player);
    // Undoes the cut the player made: the edge is live again and each endpoint regains it.
    void uncut(Tplayer& player);
    float currentLength() const;
    Vec3 midpoint() const;

    Tgraphe& board() const { return *board_; }

private:
    Tgraphe* board_;
};

} // namespace vx
