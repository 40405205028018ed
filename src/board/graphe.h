#pragma once
// The board: planets, the edges between them, the move and capture rules, component labels,
// random generation and the layout relaxation.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "board/adjacency.h"
#include "board/arete.h"
#include "board/observer.h"
#include "board/player.h"
#include "board/sommet.h"

namespace vx {

class Tgraphe {
  public:
    explicit Tgraphe(BoardObserver* observer = nullptr);
    ~Tgraphe();
    Tgraphe(const Tgraphe&) = delete;
    Tgraphe& operator=(const Tgraphe&) = delete;

    TArete* selectedArete = nullptr;
    std::vector<std::unique_ptr<Tsommet>> listSommets;
    std::vector<std::unique_ptr<TArete>> listAretes;
    Tadjacency adjacency;
    std::int32_t componentCount = 0;

    void setObserver(BoardObserver* observer) { observer_ = observer; }
    BoardObserver* observer() const { return observer_; }

    // Builds the whole board: placement, three linking passes, adjacency, labels, relaxation.
    // Without layOut the relaxation is left out: the planets stay where they were placed, and
    // the links, labels and the play are the same as on the laid-out board of the same draws
    // (a holder of online matches, with no screen, needs only those).
    void generate(int count, bool layOut = true);
    // Creates a planet at (2x, 2y, z).
    Tsommet& addSommet(float x, float y, float z);
    // Links planets i and j unless they are linked already (removed edges count).
    void addArete(int i, int j);
    void buildAdjacency();
    // One pass of springs along the edges, then jitter and repulsion of every planet.
    void relax();

    void labelComponents();
    bool hasAreteLeft() const;
    void selectArete(TArete* arete);
    void clearSelection();
    // The move: the edge is cut for the player, whose score takes the planets it captures;
    // the components are relabelled and nothing is lit afterwards.
    void cutArete(TArete& arete, Tplayer& player);
    // Cuts the lit edge for the player.
    void removeSelectedArete(Tplayer& player);
    // Cuts the edge between planets i and j, if there is one.
    void removeAreteBetween(int i, int j, Tplayer& player);
    // The exact undo of the latest cut still standing: the edge cut by the player is live
    // again, each planet that cut captured is live again and leaves the player's score, and
    // the components are relabelled. Cuts are taken back in the reverse of their order.
    void restoreArete(TArete& arete, Tplayer& player);

    Tsommet& sommet(int i) const { return *listSommets.at(static_cast<std::size_t>(i)); }
    TArete& arete(int i) const { return *listAretes.at(static_cast<std::size_t>(i)); }
    int liveAreteCount() const;
    // The planets that still have an edge: the ones a later cut can still capture.
    int liveSommetCount() const;

  private:
    BoardObserver* observer_;
    // Every pair addArete has linked, removed edges included.
    std::unordered_set<std::uint64_t> linkedPairs_;
};

// Relaxation constants: the generation's geometry.
namespace layout {
inline constexpr int relaxationPasses = 151;
inline constexpr float placementScale = 10.0f;
inline constexpr float linkDistance = 5.0f;
inline constexpr int proximityDegreeCap = 3;
inline constexpr int firstFillTarget = 2;
inline constexpr int secondFillTarget = 3;
inline constexpr float springStep = 0.3f;
inline constexpr float jitter = 0.02f;
inline constexpr float repulsionLinked = 10.0f;
inline constexpr float repulsionSameComponent = 20.0f;
inline constexpr float repulsionOtherComponent = 2.0f;
} // namespace layout

} // namespace vx
