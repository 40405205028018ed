/*
 * Classifies the one or two parts a component falls into once an edge is ignored, without copying
 * or changing the component. classesAfterCut floods from the first vertex, then from the first
 * vertex still unmarked, and each flood skips the cut edge. Each part's counts then go through
 * classCodeOf. liveDegree and liveArete read degrees and edge lists as if the cut edge were gone,
 * and part_ and stack_ are reused between calls.
 */
#include "ai/cutclasses.h"

#include "core/assertion.h"

namespace vx {

namespace {

// The stored degree, less one for each end of the cut edge that is this vertex.
int liveDegree(const TCsommet* v, const TCarete& cut) {
    return v->degree - (v == cut.sommet1 ? 1 : 0) - (v == cut.sommet2 ? 1 : 0);
}

// The k-th edge of the vertex's list once the cut edge is left out.
const TCarete* liveArete(const TCsommet* v, int k, const TCarete& cut) {
    for (const TCarete* e : v->aretes) {
        if (e == &cut)
            continue;
        if (k-- == 0)
            return e;
    }
    return nullptr;
}

} // namespace

CutClasses CutProbe::classesAfterCut(const Tcomposante& composante, const TCarete& cut) {
    const auto& sommets = composante.sommets;
    // part_ is indexed by localIndex, so each localIndex must lie below the vertex count; 0 means
    // not yet reached.
    part_.assign(sommets.size(), 0);
    flood(sommets.front().get(), 1, cut);
    CutClasses result;
    result.kept = classOfPart(composante, 1, cut);
    // The first vertex still unmarked starts the second part; when there is none, split stays -1.
    for (const auto& s : sommets) {
        if (part_[static_cast<std::size_t>(s->localIndex)] != 0)
            continue;
        flood(s.get(), 2, cut);
        result.split = classOfPart(composante, 2, cut);
        break;
    }
    // One cut can leave at most two parts.
    for (std::uint8_t label : part_)
        check(label != 0, "Tcomposante.split");
    return result;
}

void CutProbe::flood(const TCsommet* start, std::uint8_t label, const TCarete& cut) {
    stack_.clear();
    stack_.push_back(start);
    part_[static_cast<std::size_t>(start->localIndex)] = label;
    while (!stack_.empty()) {
        const TCsommet* v = stack_.back();
        stack_.pop_back();
        for (const TCarete* e : v->aretes) {
            if (e == &cut)
                continue;
            const TCsommet* w = e->otherEnd(v);
            auto& mark = part_[static_cast<std::size_t>(w->localIndex)];
            if (mark != 0)
                continue;
            mark = label;
            stack_.push_back(w);
        }
    }
}

int CutProbe::classOfPart(const Tcomposante& composante, std::uint8_t label,
                          const TCarete& cut) const {
    // Halving the live degree sum gives the edge count, since each remaining edge is counted at
    // both ends.
    std::size_t count = 0, degreeSum = 0, active = 0;
    for (const auto& s : composante.sommets) {
        if (part_[static_cast<std::size_t>(s->localIndex)] != label)
            continue;
        int d = liveDegree(s.get(), cut);
        ++count;
        degreeSum += static_cast<std::size_t>(d);
        if (d > 0)
            ++active;
    }
    // Parts of one or two vertices need no dangling-path walk, so 0 is passed.
    if (count <= 2)
        return classCodeOf(count, degreeSum / 2, active, 0);
    return classCodeOf(count, degreeSum / 2, active, pendantLength(composante, label, cut));
}

// Same walk as Tcomposante::pendantLength, inside one part and without the cut edge.
std::int32_t CutProbe::pendantLength(const Tcomposante& composante, std::uint8_t label,
                                     const TCarete& cut) const {
    std::int32_t total = 0;
    for (const auto& v : composante.sommets) {
        if (part_[static_cast<std::size_t>(v->localIndex)] != label)
            continue;
        if (liveDegree(v.get(), cut) != 1)
            continue;
        ++total;
        const TCsommet* prev = v.get();
        const TCsommet* cur = liveArete(prev, 0, cut)->otherEnd(prev);
        // Walks on through degree-two vertices, one edge counted per step, until a vertex of
        // another degree is met.
        while (liveDegree(cur, cut) == 2) {
            ++total;
            const TCsommet* next = liveArete(cur, 0, cut)->otherEnd(cur);
            if (next == prev)
                next = liveArete(cur, 1, cut)->otherEnd(cur);
            prev = cur;
            cur = next;
        }
        // Reaching another degree-one end means the part is a bare path, so the walk stops before
        // counting it again from the far end.
        if (liveDegree(cur, cut) < 2)
            return total;
    }
    return total;
}

} // namespace vx
