#pragma once
// Boards written as edge lists, and the analysis copies the computer makes of them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ai/gameconfiguration.h"
#include "board/graphe.h"

namespace vx::test {

using EdgeList = std::vector<std::pair<int, int>>;

// A board of the given planets (at least enough for the edges), edges in list order.
std::unique_ptr<Tgraphe> makeBoard(const EdgeList& edges, int planets = 0);
// The board's analysis copy.
std::unique_ptr<TGameConfiguration> makeConfiguration(const EdgeList& edges, int planets = 0);
// Board indices of a list of analysis edges, in list order.
std::vector<int> boardIndices(const std::vector<TCarete*>& aretes);
std::vector<int> boardIndices(const std::vector<std::unique_ptr<TCarete>>& aretes);
std::vector<int> boardIndices(const std::vector<TCsommet*>& sommets);
std::vector<int> boardIndices(const std::vector<std::unique_ptr<TCsommet>>& sommets);
// The analysis edge standing for board edge number n.
TCarete* areteNumber(const Tcomposante& composante, int n);
TCsommet* sommetNumber(const Tcomposante& composante, int n);

} // namespace vx::test
