#pragma once
// A digest of the state of play: which links are cut, the scores and the seat to move. The
// authority sends it with every cut; a client that computes another one has diverged.
#include <cstdint>

namespace vx {
class MatchController;
}

namespace vx::net {

// FNV-1a over the planet and link counts, each link's ends and whether it is cut, both scores
// and the seat to move. 0 when there is no board.
std::uint64_t boardDigest(const MatchController& match);

} // namespace vx::net
