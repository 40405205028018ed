#pragma once
// An analysis edge: one live board edge in the computer's private copy of the position.
#include <cstdint>

namespace vx {

class TCsommet;

class TCarete {
  public:
    // Checks that the two endpoints differ.
    TCarete(TCsommet* sommet1, TCsommet* sommet2, std::int32_t boardIndex);

    TCsommet* sommet1;
    TCsommet* sommet2;
    // The edge number on the board: what the move choice finally returns.
    std::int32_t boardIndex;

    // The endpoint across the edge from one of its own endpoints.
    TCsommet* otherEnd(const TCsommet* sommet) const;
    // Cutting it wins both planets.
    bool capturesBoth() const;
    // Cutting it wins at least one planet.
    bool capturesAny() const;
};

} // namespace vx
