/*
 * Computes reference game values for checking the computer player by exhaustive search over a
 * board's live links. plainPositionOf copies the uncut links as planet pairs. capturesIn and
 * minimax try every order of cuts recursively, while valueTable fills a table indexed by link bit
 * sets from small sets upward and subsetCutValues reads from it. In both searches a cut scores the
 * planets it leaves without links and then the turn passes. A position's value is therefore the
 * best of captures now minus the opponent's value afterwards.
 */
#include "bruteforce.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace vx::test {

namespace {

// Planets a cut of link k wins when the links of the set are live.
int capturesIn(const PlainPosition& p, std::uint32_t live, int k) {
    // An end planet is won when the cut link is its only live link, found by counting the live
    // links that touch it. Path 0-1-2 with both links live, cutting 0-1: planet 0 has one link and
    // is won, planet 1 has two, so the result is 1.
    int won = 0;
    for (int planet : {p.ends[k].first, p.ends[k].second}) {
        int degree = 0;
        for (std::size_t j = 0; j < p.ends.size(); ++j)
            if ((live >> j & 1) && (p.ends[j].first == planet || p.ends[j].second == planet))
                ++degree;
        won += degree == 1;
    }
    return won;
}

// Negamax over bit sets: bit k of live marks link k of p.ends as uncut. Each call tries every live
// link, so the work grows with the factorial of the link count.
int minimax(const PlainPosition& p, std::uint32_t live) {
    if (live == 0)
        return 0;
    // -1000 lies below any reachable value, and it is always replaced, since a nonempty set has at
    // least one link to try.
    int best = -1000;
    for (std::size_t k = 0; k < p.ends.size(); ++k)
        if (live >> k & 1)
            best = std::max(best, capturesIn(p, live, static_cast<int>(k)) -
                                      minimax(p, live & ~(1u << k)));
    return best;
}

} // namespace

PlainPosition plainPositionOf(const Tgraphe& board) {
    PlainPosition p;
    for (const auto& e : board.listAretes)
        if (!e->removed) {
            // Only uncut edges are kept, in board list order; edgeNumbers and ends stay parallel,
            // with entry k of each describing link k.
            p.edgeNumbers.push_back(e->number);
            p.ends.emplace_back(e->sommet1->index, e->sommet2->index);
        }
    return p;
}

std::vector<int> plainMinimaxCutValues(const PlainPosition& p) {
    if (p.ends.size() > 10)
        throw std::invalid_argument("plain minimax: too many links");
    const std::uint32_t all = (1u << p.ends.size()) - 1;
    std::vector<int> values;
    for (std::size_t k = 0; k < p.ends.size(); ++k)
        values.push_back(capturesIn(p, all, static_cast<int>(k)) - minimax(p, all & ~(1u << k)));
    return values;
}

namespace {
// Declared ahead so the two table functions above its definition can call it.
std::vector<std::int8_t> valueTable(const PlainPosition& p, std::vector<std::uint32_t>& at);
}

std::vector<std::int8_t> subsetValueTable(const PlainPosition& p) {
    std::vector<std::uint32_t> at;
    return valueTable(p, at);
}

std::vector<int> subsetCutValues(const PlainPosition& p) {
    const std::size_t m = p.ends.size();
    std::vector<std::uint32_t> at;
    const std::vector<std::int8_t> value = valueTable(p, at);
    // A planet is captured when exactly one live link touches it: the same test as capturesIn,
    // done as a bit count against the planet's link set in at.
    auto captures = [&](std::uint32_t live, std::size_t k) {
        return (std::popcount(live & at[static_cast<std::size_t>(p.ends[k].first)]) == 1) +
               (std::popcount(live & at[static_cast<std::size_t>(p.ends[k].second)]) == 1);
    };
    const std::uint32_t all = m == 0 ? 0 : (1u << m) - 1;
    std::vector<int> values;
    for (std::size_t k = 0; k < m; ++k)
        values.push_back(captures(all, k) - value[all & ~(1u << k)]);
    return values;
}

namespace {
std::vector<std::int8_t> valueTable(const PlainPosition& p, std::vector<std::uint32_t>& at) {
    const std::size_t m = p.ends.size();
    if (m > 22)
        throw std::invalid_argument("subset values: too many links");
    // Links at each planet, as bit sets over the links.
    int planets = 0;
    for (const auto& [a, b] : p.ends)
        planets = std::max({planets, a + 1, b + 1});
    // at is an out-parameter, so subsetCutValues receives the same per-planet link sets that built
    // the table; its size is the highest planet index plus one.
    at.assign(static_cast<std::size_t>(planets), 0);
    for (std::size_t k = 0; k < m; ++k) {
        at[static_cast<std::size_t>(p.ends[k].first)] |= 1u << k;
        at[static_cast<std::size_t>(p.ends[k].second)] |= 1u << k;
    }
    auto captures = [&](std::uint32_t live, std::size_t k) {
        return (std::popcount(live & at[static_cast<std::size_t>(p.ends[k].first)]) == 1) +
               (std::popcount(live & at[static_cast<std::size_t>(p.ends[k].second)]) == 1);
    };
    const std::uint32_t all = m == 0 ? 0 : (1u << m) - 1;
    // Every subset is worked out after all of its smaller subsets, since they are smaller numbers.
    std::vector<std::int8_t> value(std::size_t{all} + 1, 0);
    for (std::uint32_t live = 1; live <= all && live != 0; ++live) {
        int best = -1000;
        // Walks the set bits of live: bits &= bits - 1 clears the lowest one, and countr_zero
        // gives that bit's link index.
        for (std::uint32_t bits = live; bits; bits &= bits - 1) {
            const auto k = static_cast<std::size_t>(std::countr_zero(bits));
            best = std::max(best, captures(live, k) - value[live & ~(1u << k)]);
        }
        value[live] = static_cast<std::int8_t>(best);
    }
    return value;
}
} // namespace

} // namespace vx::test
