#include "ai/exactsearch.h"

#include <algorithm>
#include <bit>

#include "board/capture.h"
#include "board/graphe.h"
#include "core/assertion.h"

// Sections:
//   1. The live links of a board and the table of searched positions
//   2. Cutting and restoring a link
//   3. The search
//   4. What the computer asks: the value, a cut's value, the best link

namespace vx {

// ---- 1. The live links of a board and the table of searched positions -----------------------

namespace {
// Up to this many links every position has its own slot, indexed by its live set (two bytes a
// slot: 2 MB at the expert's 20 links, 32 MB at 24).
constexpr int kDirectBitsCap = 24;
// Slots of the hashed table of larger searches.
constexpr int kHashedBits = 21;

std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 31;
    x *= 0x7fb5d329728ea185ULL;
    x ^= x >> 27;
    x *= 0x81dadef4bc2dd44dULL;
    return x ^ (x >> 33);
}
} // namespace

LiveLinks liveLinksOf(const Tgraphe& board) {
    LiveLinks links;
    std::vector<int> local(board.listSommets.size(), -1);
    auto localPlanet = [&](const Tsommet& s) {
        int& id = local[static_cast<std::size_t>(s.index)];
        if (id < 0)
            id = links.planetCount++;
        return static_cast<std::uint8_t>(id);
    };
    for (const auto& e : board.listAretes) {
        if (e->removed)
            continue;
        check(links.count() < kMaxExactLinks, "liveLinksOf: too many live links");
        links.edgeNumbers.push_back(e->number);
        links.end1.push_back(localPlanet(*e->sommet1));
        links.end2.push_back(localPlanet(*e->sommet2));
    }
    return links;
}

ExactSearch::ExactSearch(LiveLinks links) : links_(std::move(links)) {
    const int m = links_.count();
    check(m <= kMaxExactLinks, "ExactSearch: too many live links");
    degree_.assign(static_cast<std::size_t>(links_.planetCount), 0);
    linksAt_.assign(static_cast<std::size_t>(links_.planetCount), 0);
    for (int k = 0; k < m; ++k) {
        const auto i = static_cast<std::size_t>(k);
        ++degree_[links_.end1[i]];
        ++degree_[links_.end2[i]];
        linksAt_[links_.end1[i]] |= std::uint64_t{1} << k;
        linksAt_[links_.end2[i]] |= std::uint64_t{1} << k;
    }
    all_ = (std::uint64_t{1} << m) - 1;
    planetSets_ = links_.planetCount <= 64;
    for (int p = 0; p < links_.planetCount; ++p)
        setDegree(p, degree_[static_cast<std::size_t>(p)]);
    if (m <= kDirectBitsCap) {
        direct_.swap(spareTable_);
        direct_.assign(std::size_t{1} << m, Bounds{});
    } else {
        hashed_.resize(std::size_t{1} << kHashedBits);
        hashMask_ = (std::uint64_t{1} << kHashedBits) - 1;
    }
}

thread_local std::vector<ExactSearch::Bounds> ExactSearch::spareTable_;

ExactSearch::~ExactSearch() {
    if (direct_.capacity() > spareTable_.capacity())
        spareTable_.swap(direct_);
}

const ExactSearch::Bounds* ExactSearch::remembered(std::uint64_t live) const {
    if (!direct_.empty())
        return &direct_[live];
    const HashedBounds& h = hashed_[mix(live) & hashMask_];
    return h.key == live ? &h.bounds : nullptr;
}

ExactSearch::Bounds& ExactSearch::slotFor(std::uint64_t live) {
    if (!direct_.empty())
        return direct_[live];
    HashedBounds& h = hashed_[mix(live) & hashMask_];
    if (h.key != live) {
        h.key = live;
        h.bounds = Bounds{};
    }
    return h.bounds;
}

// ---- 2. Cutting and restoring a link --------------------------------------------------------

int ExactSearch::gain(int k) const {
    const auto i = static_cast<std::size_t>(k);
    return capturesOfCut(degree_[links_.end1[i]], degree_[links_.end2[i]]);
}

void ExactSearch::setDegree(int planet, int degree) {
    degree_[static_cast<std::size_t>(planet)] = static_cast<std::uint8_t>(degree);
    if (!planetSets_)
        return;
    const std::uint64_t bit = std::uint64_t{1} << planet;
    degreeOne_ = degree == 1 ? degreeOne_ | bit : degreeOne_ & ~bit;
    degreeTwo_ = degree == 2 ? degreeTwo_ | bit : degreeTwo_ & ~bit;
}

void ExactSearch::cut(int k) {
    const auto i = static_cast<std::size_t>(k);
    setDegree(links_.end1[i], degree_[links_.end1[i]] - 1);
    setDegree(links_.end2[i], degree_[links_.end2[i]] - 1);
}

void ExactSearch::restore(int k) {
    const auto i = static_cast<std::size_t>(k);
    setDegree(links_.end1[i], degree_[links_.end1[i]] + 1);
    setDegree(links_.end2[i], degree_[links_.end2[i]] + 1);
}

// ---- 3. The search --------------------------------------------------------------------------

void ExactSearch::remember(std::uint64_t live, int value, int alpha, int beta) {
    Bounds& slot = slotFor(live);
    if (value <= alpha)
        slot.upper = static_cast<std::int8_t>(std::min<int>(slot.upper, value));
    else if (value >= beta)
        slot.lower = static_cast<std::int8_t>(std::max<int>(slot.lower, value));
    else
        slot.lower = slot.upper = static_cast<std::int8_t>(value);
}

int ExactSearch::search(std::uint64_t live, int planets, int alpha, int beta) {
    ++nodes_;
    // A position met before under this very live set is settled before any work on it.
    if (!direct_.empty()) {
        const Bounds& known = direct_[live];
        if (known.lower == known.upper || known.lower >= beta)
            return known.lower;
        if (known.upper <= alpha)
            return known.upper;
    }
    const std::uint64_t asGiven = live;
    // The cuts sorted: lone links (both planets won at once), single captures, cuts that hand
    // the opponent no capture, and the cuts that do.
    std::uint64_t lone = 0;
    std::uint64_t singles = 0;
    std::uint64_t giving = 0;
    if (planetSets_) {
        // A planet left with one link marks that link; marked twice, the link is lone.
        for (std::uint64_t bits = degreeOne_; bits; bits &= bits - 1) {
            const std::uint64_t l =
                linksAt_[static_cast<std::size_t>(std::countr_zero(bits))] & live;
            lone |= singles & l;
            singles |= l;
        }
        for (std::uint64_t bits = degreeTwo_; bits; bits &= bits - 1)
            giving |= linksAt_[static_cast<std::size_t>(std::countr_zero(bits))] & live;
    } else {
        for (std::uint64_t bits = live; bits; bits &= bits - 1) {
            const int k = std::countr_zero(bits);
            const auto i = static_cast<std::size_t>(k);
            const int d1 = degree_[links_.end1[i]];
            const int d2 = degree_[links_.end2[i]];
            const std::uint64_t l = std::uint64_t{1} << k;
            if (d1 == 1 && d2 == 1)
                lone |= l;
            if (d1 == 1 || d2 == 1)
                singles |= l;
            if (d1 == 2 || d2 == 2)
                giving |= l;
        }
    }
    singles &= ~lone;
    giving &= ~singles & ~lone;
    // Two lone links cancel out: whoever takes one, the other takes the other, and the rest
    // is played as if neither was there.
    while (lone & (lone - 1)) {
        const std::uint64_t first = lone & (~lone + 1);
        const std::uint64_t rest = lone ^ first;
        const std::uint64_t pair = first | (rest & (~rest + 1));
        live &= ~pair;
        lone &= ~pair;
        planets -= 4;
    }
    if (live == 0)
        return 0;
    // The margin has the parity of the planets still linked and stays within them; the last
    // cut of the game wins two, so the player who does not make it ends at least 4 behind
    // the most that is left.
    const bool moverCutsLast = std::popcount(live) % 2 == 1;
    const int most = moverCutsLast ? planets : planets - 4;
    const int least = moverCutsLast ? 4 - planets : -planets;
    if (most <= alpha)
        return most;
    if (least >= beta)
        return least;
    if ((live & (live - 1)) == 0)
        return 2;
    // A lone link left over is always worth taking at once (see the header).
    if (lone) {
        const int k = std::countr_zero(lone);
        cut(k);
        const int v = 2 - search(live & ~lone, planets - 2, 2 - beta, 2 - alpha);
        restore(k);
        if (!direct_.empty())
            remember(asGiven, v, alpha, beta);
        return v;
    }

    if (const Bounds* known = remembered(live)) {
        if (known->lower == known->upper || known->lower >= beta)
            return known->lower;
        if (known->upper <= alpha)
            return known->upper;
    }
    const int alpha0 = alpha;
    const int beta0 = beta;

    // The cuts in the order of the groups above. (Trying first the cut that was best at an
    // earlier visit saves almost nothing here, and leaving it out halves the table.)
    std::int8_t order[kMaxExactLinks];
    int n = 0;
    auto append = [&](std::uint64_t group) {
        for (; group; group &= group - 1)
            order[n++] = static_cast<std::int8_t>(std::countr_zero(group));
    };
    append(singles & live);
    append(live & ~singles & ~giving);
    append(giving & live);

    // cap: the most this position can be worth. Any cut x bounds it: V + g(x) + V(after x)
    // <= 4, so every child value known from below lowers it.
    int cap = most;
    // What is already known of the positions after each cut may settle this one at once.
    if (!direct_.empty()) {
        for (int j = 0; j < n; ++j)
            __builtin_prefetch(&direct_[live & ~(std::uint64_t{1} << order[j])]);
        for (int j = 0; j < n; ++j) {
            const Bounds& after = direct_[live & ~(std::uint64_t{1} << order[j])];
            const int g = gain(order[j]);
            if (g - after.upper >= beta) {
                remember(live, g - after.upper, alpha, beta);
                if (asGiven != live)
                    remember(asGiven, g - after.upper, alpha, beta);
                if (live == all_)
                    rootBest_ = order[j];
                return g - after.upper;
            }
            cap = std::min(cap, 4 - g - after.lower);
        }
        cap -= (cap - planets) & 1;
        if (cap <= alpha)
            return cap;
        if (cap < beta - 1)
            beta = cap + 1;
    }
    int value = -1000;
    int bestCut = order[0];
    for (int j = 0; j < n; ++j) {
        const int k = order[j];
        const int g = gain(k);
        const std::uint64_t after = live & ~(std::uint64_t{1} << k);
        cut(k);
        int child;
        int childAlpha = g - beta;
        if (j == 0) {
            child = search(after, planets - g, childAlpha, g - alpha);
        } else {
            // Later cuts only have to be shown no better than the best so far; the rare one
            // that is better is searched again with the whole window.
            childAlpha = g - alpha - 1;
            child = search(after, planets - g, childAlpha, g - alpha);
            if (g - child > alpha && g - child < beta) {
                childAlpha = g - beta;
                child = search(after, planets - g, childAlpha, g - alpha);
            }
        }
        restore(k);
        const int v = g - child;
        // A child result above its window's floor is exact or a bound from below.
        if (child > childAlpha)
            cap = std::min(cap, 4 - g - child);
        // Every margin has the parity of the planets in play.
        cap -= (cap - planets) & 1;
        if (v > value) {
            value = v;
            bestCut = k;
        }
        if (value > alpha)
            alpha = value;
        if (alpha >= beta)
            break;
        if (cap <= alpha) {
            // Nothing better is left: value has reached the cap, or the cap is below the window.
            value = std::max(value, cap);
            break;
        }
        if (cap < beta - 1)
            beta = cap + 1;
    }

    remember(live, value, alpha0, beta0);
    if (live == all_)
        rootBest_ = bestCut;
    // The lone pairs set aside above leave the value as it is: remember it for the given set too.
    if (asGiven != live && !direct_.empty())
        remember(asGiven, value, alpha0, beta0);
    return value;
}

// ---- 4. What the computer asks --------------------------------------------------------------

int ExactSearch::value() {
    const int planets = links_.planetCount;
    return search(all_, planets, -planets - 1, planets + 1);
}

int ExactSearch::valueOfCut(int k) {
    check(k >= 0 && k < links_.count(), "valueOfCut: no such link");
    const int planets = links_.planetCount;
    const int g = gain(k);
    cut(k);
    const int v =
        g - search(all_ & ~(std::uint64_t{1} << k), planets - g, -planets - 1, planets + 1);
    restore(k);
    return v;
}

int ExactSearch::bestLink(int preferred) {
    if (links_.count() == 0)
        return -1;
    const int target = value();
    const int planets = links_.planetCount;
    auto reaches = [&](int k) {
        const int g = gain(k);
        cut(k);
        // A null window around the target: is the opponent held to g - target or less?
        const int child =
            search(all_ & ~(std::uint64_t{1} << k), planets - g, g - target, g - target + 1);
        restore(k);
        return g - child >= target;
    };
    if (preferred >= 0 && preferred < links_.count() && reaches(preferred))
        return preferred;
    if (rootBest_ >= 0 && reaches(rootBest_))
        return rootBest_;
    for (int k = 0; k < links_.count(); ++k)
        if (reaches(k))
            return k;
    check(false, "bestLink: no cut reaches the value");
    return -1;
}

} // namespace vx
