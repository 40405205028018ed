#pragma once
// The exact end-of-game search of the expert computer: with best play on both sides, how many
// more points the player to move makes than the opponent until no link is left.
#include <cstdint>
#include <vector>

namespace vx {

class Tgraphe;

// A position reduced to its live links, numbered 0..count-1 in board edge order.
struct LiveLinks {
    // Board edge number of each live link.
    std::vector<std::int32_t> edgeNumbers;
    // The two planets of each live link, renumbered 0..planetCount-1.
    std::vector<std::uint8_t> end1, end2;
    int planetCount = 0;

    int count() const { return static_cast<int>(edgeNumbers.size()); }
};

// The live links of the board; a board with more than kMaxExactLinks live links is refused.
LiveLinks liveLinksOf(const Tgraphe& board);

// At most 60 links, so at most 120 planets and every margin fits a small signed byte.
inline constexpr int kMaxExactLinks = 60;

// Negamax with alpha-beta over the set of live links: a cut scores its captures for the
// player who makes it and the turn passes. Positions are remembered by their live-link set
// (bounds on their value), cuts are tried captures first, and two lone links cancel out:
// whoever takes one, the other takes the other, and the rest is played as if neither was there.
class ExactSearch {
  public:
    explicit ExactSearch(LiveLinks links);
    ~ExactSearch();
    ExactSearch(const ExactSearch&) = delete;
    ExactSearch& operator=(const ExactSearch&) = delete;

    // Own points minus the opponent's to the end of the game, for the player to move.
    int value();
    // The value of cutting link k first: its captures minus the opponent's best value after.
    int valueOfCut(int k);
    // A link whose cut reaches value(); the preferred link when it does, otherwise the first
    // best link found. -1 when no link is live.
    int bestLink(int preferred = -1);
    // Positions searched so far (for the benchmarks).
    std::uint64_t nodes() const { return nodes_; }

    const LiveLinks& links() const { return links_; }

  private:
    // What is remembered of a position: bounds on its value.
    struct Bounds {
        std::int8_t lower = -127;
        std::int8_t upper = 127;
    };
    struct HashedBounds {
        std::uint64_t key = ~std::uint64_t{0};
        Bounds bounds;
    };

    // The value of the live set, whose links touch the given number of planets.
    int search(std::uint64_t live, int planets, int alpha, int beta);
    // Remembered bounds, or none; slotFor makes room for them.
    const Bounds* remembered(std::uint64_t live) const;
    Bounds& slotFor(std::uint64_t live);
    // Narrows the remembered bounds of a position by a value found in the window alpha..beta.
    void remember(std::uint64_t live, int value, int alpha, int beta);
    int gain(int k) const;
    void setDegree(int planet, int degree);
    void cut(int k);
    void restore(int k);

    LiveLinks links_;
    std::vector<std::uint8_t> degree_;
    // Links at each planet, one bit per link.
    std::vector<std::uint64_t> linksAt_;
    std::uint64_t all_ = 0;
    // With at most 64 planets: the planets left with one link, and with two.
    bool planetSets_ = false;
    std::uint64_t degreeOne_ = 0;
    std::uint64_t degreeTwo_ = 0;
    // Searches of few links remember every position by its live set; larger ones hash it.
    std::vector<Bounds> direct_;
    // The last table of the thread, kept for the next search: fresh memory of that size costs
    // more to map than the search takes to fill it.
    static thread_local std::vector<Bounds> spareTable_;
    std::vector<HashedBounds> hashed_;
    std::uint64_t hashMask_ = 0;
    std::uint64_t nodes_ = 0;
    // The cut found best when the whole position was searched, or -1.
    int rootBest_ = -1;
};

} // namespace vx
