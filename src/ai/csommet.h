#pragma once
// An analysis vertex: one planet in the computer's private copy of the position.
#include <cstdint>
#include <vector>

namespace vx {

class TCarete;

class TCsommet {
  public:
    TCsommet(std::int32_t localIndex, std::int32_t boardIndex);

    // Position in the component's sommets list; renumbered when a split compacts it.
    std::int32_t localIndex;
    // The planet's index on the board.
    std::int32_t boardIndex;
    // Always the length of aretes.
    std::int32_t degree = 0;
    // Attached edges in attachment order; a removal moves the last one into the hole.
    std::vector<TCarete*> aretes;
    // Part number of the last labelParts; stale otherwise.
    std::int32_t part = 0;
    // Marking flag of the depth-first walks.
    bool visited = false;

    void addArete(TCarete* arete);
    // Swap-with-last removal of the first occurrence; nothing when the edge is absent.
    void removeArete(const TCarete* arete);
};

} // namespace vx
