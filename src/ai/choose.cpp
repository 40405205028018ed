#include "ai/choose.h"

#include "board/graphe.h"
#include "core/random.h"

namespace vx {

// Stand-in until the analysis lands: a uniformly random live edge.
TArete* chooseComputerArete(const Tgraphe& board) {
    int live = board.liveAreteCount();
    if (live == 0) return nullptr;
    int k = randomInt(live);
    for (const auto& e : board.listAretes)
        if (!e->removed && k-- == 0) return e.get();
    return nullptr;
}

} // namespace vx
