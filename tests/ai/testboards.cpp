/*
 * Builds test boards from edge lists and reads analysis objects back by their board numbers.
 * makeBoard adds planets, then the links in list order, and only then builds adjacency and labels
 * components; makeConfiguration runs configurationFromBoard on such a board. The boardIndices
 * overloads and the two lookups go the other way, from analysis edges and planets back to board
 * indices.
 */
#include "testboards.h"

#include <algorithm>

#include "ai/boardconfiguration.h"

namespace vx::test {

std::unique_ptr<Tgraphe> makeBoard(const EdgeList& edges, int planets) {
    // The planet count grows to cover every endpoint: edges {(0, 3)} with planets 2 give 4
    // planets, numbered 0 to 3.
    for (const auto& [i, j] : edges)
        planets = std::max({planets, i + 1, j + 1});
    auto board = std::make_unique<Tgraphe>();
    for (int k = 0; k < planets; ++k)
        board->addSommet(static_cast<float>(k), 0, 0);
    for (const auto& [i, j] : edges)
        board->addArete(i, j);
    // Adjacency and components are built once, after every link exists, so they cover the whole
    // list.
    board->buildAdjacency();
    board->labelComponents();
    return board;
}

std::unique_ptr<TGameConfiguration> makeConfiguration(const EdgeList& edges, int planets) {
    // The board made here is a temporary that is destroyed at the end of this statement, so only
    // what configurationFromBoard returns outlives the call.
    return configurationFromBoard(*makeBoard(edges, planets));
}

std::vector<int> boardIndices(const std::vector<TCarete*>& aretes) {
    std::vector<int> out;
    for (const TCarete* e : aretes)
        out.push_back(e->boardIndex);
    return out;
}

std::vector<int> boardIndices(const std::vector<std::unique_ptr<TCarete>>& aretes) {
    std::vector<int> out;
    for (const auto& e : aretes)
        out.push_back(e->boardIndex);
    return out;
}

std::vector<int> boardIndices(const std::vector<TCsommet*>& sommets) {
    std::vector<int> out;
    for (const TCsommet* s : sommets)
        out.push_back(s->boardIndex);
    return out;
}

std::vector<int> boardIndices(const std::vector<std::unique_ptr<TCsommet>>& sommets) {
    std::vector<int> out;
    for (const auto& s : sommets)
        out.push_back(s->boardIndex);
    return out;
}

// A linear search by board index; nullptr when no edge of the component carries number n.
TCarete* areteNumber(const Tcomposante& composante, int n) {
    for (const auto& e : composante.aretes)
        if (e->boardIndex == n)
            return e.get();
    return nullptr;
}

TCsommet* sommetNumber(const Tcomposante& composante, int n) {
    return composante.findSommet(n);
}

} // namespace vx::test
