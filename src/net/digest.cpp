/*
 * Folds a match's state into one 64-bit FNV-1a value: boardDigest feeds the private Fnv1a
 * accumulator the counts, each link's ends and cut flag, then both scores and the seat. Both sides
 * must walk listAretes in the same order to agree.
 */
#include "net/digest.h"

#include "match/matchcontroller.h"

namespace vx::net {

namespace {

class Fnv1a {
  public:
    void add(std::uint64_t value) {
        // Each value goes in as eight bytes, lowest first, so the result does not depend on the
        // machine's byte order.
        for (int k = 0; k < 8; ++k) {
            hash_ ^= (value >> (8 * k)) & 0xff;
            hash_ *= 0x100000001b3ULL;
        }
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

} // namespace

std::uint64_t boardDigest(const MatchController& match) {
    const Tgraphe* board = match.board();
    if (!board)
        return 0;
    Fnv1a h;
    h.add(board->listSommets.size());
    h.add(board->listAretes.size());
    for (const auto& e : board->listAretes) {
        h.add(static_cast<std::uint64_t>(e->sommet1->index));
        h.add(static_cast<std::uint64_t>(e->sommet2->index));
        h.add(e->removed ? 1 : 0);
    }
    h.add(static_cast<std::uint64_t>(match.score(0)));
    h.add(static_cast<std::uint64_t>(match.score(1)));
    h.add(static_cast<std::uint64_t>(match.currentSeat()));
    return h.value();
}

} // namespace vx::net
