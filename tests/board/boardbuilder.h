#pragma once
// Small hand-made boards for the rule tests, and an observer that writes down every effect.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/graphe.h"

namespace vx::test {

// n planets along the x axis, linked by the given pairs in that order, labelled.
inline std::unique_ptr<Tgraphe> makeBoard(int n, const std::vector<std::pair<int, int>>& edges,
                                          BoardObserver* observer = nullptr) {
    auto board = std::make_unique<Tgraphe>(observer);
    for (int k = 0; k < n; ++k)
        board->addSommet(static_cast<float>(k), 0, 0);
    for (auto [i, j] : edges)
        board->addArete(i, j);
    board->buildAdjacency();
    board->labelComponents();
    return board;
}

inline std::vector<int> componentIds(const Tgraphe& board) {
    std::vector<int> ids;
    for (const auto& s : board.listSommets)
        ids.push_back(s->componentId);
    return ids;
}

class RecordingObserver : public BoardObserver {
  public:
    std::vector<std::string> events;

    void sommetCreated(Tsommet& s) override { add("created s", s.index); }
    void areteCreated(TArete& e) override { add("created e", e.number); }
    void areteLit(TArete& e) override { add("lit e", e.number); }
    void areteCut(TArete& e) override { add("cut e", e.number); }
    void sommetCaptured(Tsommet& s) override { add("captured s", s.index); }
    void captureCredited(Tsommet& s) override { add("credited s", s.index); }
    void areteRestored(TArete& e) override { add("restored e", e.number); }
    void sommetRestored(Tsommet& s) override { add("live again s", s.index); }

  private:
    void add(const char* what, int n) { events.push_back(what + std::to_string(n)); }
};

} // namespace vx::test
