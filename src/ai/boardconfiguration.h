#pragma once
// The computer's private copy of a board position.
#include <memory>

#include "ai/gameconfiguration.h"

namespace vx {

class Tgraphe;

// Board component k+1 becomes entry k; planets in board order, live edges in edge-number order,
// each edge in the component of its sommet1.
std::unique_ptr<TGameConfiguration> configurationFromBoard(const Tgraphe& board);

} // namespace vx
