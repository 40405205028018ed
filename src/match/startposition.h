#pragma once
// The board as a game began: every planet's place and every link, with the links cut before the
// first move (a position set up by hand, or a game played on from a replay). Enough to build the
// same board again, for a record, a resumed game or a replay.
#include <memory>
#include <vector>

#include "core/vec3.h"

namespace vx {

class Tgraphe;

struct StartLink {
    int sommet1 = 0;
    int sommet2 = 0;
    // Cut before the game began: nobody scored it.
    bool cut = false;
    bool operator==(const StartLink&) const = default;
};

struct StartPosition {
    std::vector<Vec3> planets;
    std::vector<StartLink> links;
    bool operator==(const StartPosition& other) const;
};

// The board as it stands now, cut links marked.
StartPosition startPositionOf(const Tgraphe& board);
// A board with the same planets, links, link numbers and cut links; nobody holds a capture.
std::unique_ptr<Tgraphe> boardFrom(const StartPosition& start);

} // namespace vx
