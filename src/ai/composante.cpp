/*
 * Holds one piece of the analysis copy: owned vertices and edges, a cached class code, and graph
 * walks over them. addSommet then addArete build it, and each change sets dirty so classify
 * recomputes only then. labelParts, split and linkedWithout share the vertices' visited flags, so
 * each clears them before walking. split hands the second part's vertices and edges to a new
 * component and renumbers localIndex within each.
 */
#include "ai/composante.h"

#include "core/assertion.h"

namespace vx {

// Indexed by class code; the blank entries sit at codes whose two lowest bits are both set, which
// classCodeOf never produces.
const std::array<const char*, classcode::count> classLabels = {
    "Oo,o", "Oo,e", "Oo,v", "    ", "Oe,o", "Oe,e", "Oe,v", "    ", "Eo,o",
    "Eo,e", "Eo,v", "    ", "Ee,o", "Ee,e", "Ee,v", "    ", "IE",   "IV"};

// Bits: 8 for an even edge count, 4 for an even active-vertex count, then 2 with no pendant or 1
// for an even one. Example: 4-vertex cycle, 4 edges, 4 active, pendant 0 gives 8+4+2 = 14; 5
// vertices, 7 edges, 5 active, pendant 3 gives 0.
std::uint8_t classCodeOf(std::size_t sommetCount, std::size_t areteCount, std::size_t activeCount,
                         std::int32_t pendant) {
    if (sommetCount == 1)
        return classcode::IV;
    if (sommetCount == 2)
        return classcode::IE;
    std::uint8_t code = 0;
    if (areteCount % 2 == 0)
        code += 8;
    if (activeCount % 2 == 0)
        code += 4;
    if (pendant == 0)
        code += 2;
    else if (pendant % 2 == 0)
        code += 1;
    return code;
}

// Vertices go first, then edges, as the component's ownership reads.
Tcomposante::~Tcomposante() {
    sommets.clear();
    aretes.clear();
}

// Linear search by board index, returning null when no vertex carries it.
TCsommet* Tcomposante::findSommet(std::int32_t boardIndex) const {
    for (const auto& s : sommets)
        if (s->boardIndex == boardIndex)
            return s.get();
    return nullptr;
}

void Tcomposante::addSommet(std::int32_t boardIndex) {
    // The local index is the vertex's position in sommets when it was added.
    auto local = static_cast<std::int32_t>(sommets.size());
    sommets.push_back(std::make_unique<TCsommet>(local, boardIndex));
    dirty = true;
}

void Tcomposante::addArete(std::int32_t boardIndex1, std::int32_t boardIndex2,
                           std::int32_t edgeBoardIndex) {
    TCsommet* s1 = findSommet(boardIndex1);
    TCsommet* s2 = findSommet(boardIndex2);
    // Both endpoints must already belong to this component.
    check(s1 != nullptr && s2 != nullptr, "Tcomposante.addArete");
    aretes.push_back(std::make_unique<TCarete>(s1, s2, edgeBoardIndex));
    TCarete* e = aretes.back().get();
    s1->addArete(e);
    s2->addArete(e);
    dirty = true;
}

// The edge is detached from both endpoints, then swapped with the last entry and popped, so edge
// order changes; ownership returns to the caller.
std::unique_ptr<TCarete> Tcomposante::removeArete(TCarete* arete) {
    arete->sommet1->removeArete(arete);
    arete->sommet2->removeArete(arete);
    for (std::size_t k = 0; k < aretes.size(); ++k) {
        if (aretes[k].get() != arete)
            continue;
        std::unique_ptr<TCarete> taken = std::move(aretes[k]);
        aretes[k] = std::move(aretes.back());
        aretes.pop_back();
        dirty = true;
        return taken;
    }
    return nullptr;
}

// Rebuilt through addSommet and addArete by board index, so the copy gets fresh local indices in
// the same order and is marked dirty.
std::unique_ptr<Tcomposante> Tcomposante::clone() const {
    auto copy = std::make_unique<Tcomposante>();
    for (const auto& s : sommets)
        copy->addSommet(s->boardIndex);
    for (const auto& e : aretes)
        copy->addArete(e->sommet1->boardIndex, e->sommet2->boardIndex, e->boardIndex);
    return copy;
}

std::uint8_t Tcomposante::classify() {
    if (!dirty)
        return classCode;
    classCode = classCodeOf(sommets.size(), aretes.size(),
                            static_cast<std::size_t>(activeSommetCount()), pendantLength());
    dirty = false;
    return classCode;
}

// A vertex left with no edges still counts in sommets but not here.
std::int32_t Tcomposante::activeSommetCount() const {
    std::int32_t n = 0;
    for (const auto& s : sommets)
        if (s->degree > 0)
            ++n;
    return n;
}

// From each one-edge vertex, walks inward through two-edge vertices, counting the start and every
// two-edge vertex passed. Example: tail a(1)-b(2)-hub(3) adds 2; path a-b-c returns 2 from a's
// walk.
std::int32_t Tcomposante::pendantLength() const {
    std::int32_t total = 0;
    for (const auto& v : sommets) {
        if (v->degree != 1)
            continue;
        ++total;
        const TCsommet* prev = v.get();
        const TCsommet* cur = v->aretes[0]->otherEnd(prev);
        while (cur->degree == 2) {
            ++total;
            const TCsommet* next = cur->aretes[0]->otherEnd(cur);
            if (next == prev)
                next = cur->aretes[1]->otherEnd(cur);
            prev = cur;
            cur = next;
        }
        // A walk ending on another one-edge vertex means the component is a plain path.
        if (cur->degree < 2)
            return total;
    }
    return total;
}

// Numbers the connected parts from 1 in order of their first vertex and returns how many; a vertex
// with no edges is a part of its own.
std::int32_t Tcomposante::labelParts() {
    for (auto& s : sommets)
        s->visited = false;
    std::int32_t k = 0;
    for (auto& s : sommets) {
        if (s->visited)
            continue;
        ++k;
        markPart(s.get(), k);
    }
    return k;
}

// Recursive depth-first walk, so call depth can reach the part's vertex count.
void Tcomposante::markPart(TCsommet* sommet, std::int32_t label) {
    sommet->part = label;
    sommet->visited = true;
    for (TCarete* e : sommet->aretes) {
        TCsommet* w = e->otherEnd(sommet);
        if (!w->visited)
            markPart(w, label);
    }
}

bool Tcomposante::isConnected() {
    return labelParts() == 1;
}

// At most two parts are allowed; the part holding the first vertex stays here and part 2 moves
// out. Each edge follows its sommet1, whose part matches sommet2's.
std::unique_ptr<Tcomposante> Tcomposante::split() {
    std::int32_t k = labelParts();
    check(k == 1 || k == 2, "Tcomposante.split");
    if (k == 1)
        return nullptr;
    auto other = std::make_unique<Tcomposante>();
    std::vector<std::unique_ptr<TCsommet>> keptSommets;
    for (auto& s : sommets) {
        auto& target = s->part == 2 ? other->sommets : keptSommets;
        s->localIndex = static_cast<std::int32_t>(target.size());
        target.push_back(std::move(s));
    }
    std::vector<std::unique_ptr<TCarete>> keptAretes;
    for (auto& e : aretes) {
        auto& target = e->sommet1->part == 2 ? other->aretes : keptAretes;
        target.push_back(std::move(e));
    }
    sommets = std::move(keptSommets);
    aretes = std::move(keptAretes);
    dirty = true;
    return other;
}

// With a and b the two ends of arete, false means that edge is their only link.
bool Tcomposante::linkedWithout(TCsommet* a, TCsommet* b, const TCarete* arete) {
    for (auto& s : sommets)
        s->visited = false;
    return reachable(a, b, arete);
}

// The target is checked before marking, so reaching it ends the search at once.
bool Tcomposante::reachable(TCsommet* from, const TCsommet* target, const TCarete* arete) {
    if (from == target)
        return true;
    from->visited = true;
    for (TCarete* e : from->aretes) {
        if (e == arete)
            continue;
        TCsommet* w = e->otherEnd(from);
        if (!w->visited && reachable(w, target, arete))
            return true;
    }
    return false;
}

// Walks on through two-edge vertices until a vertex of another degree or the start itself, so a
// loop records its start twice.
std::unique_ptr<Tchaine> Tcomposante::buildChain(TCsommet* start, TCarete* first) const {
    auto chain = std::make_unique<Tchaine>();
    chain->addStep(start, nullptr);
    TCarete* e = first;
    TCsommet* w = e->otherEnd(start);
    while (w->degree == 2 && w != start) {
        chain->addStep(w, e);
        check(e == w->aretes[0] || e == w->aretes[1], "Tcomposante.chaine");
        e = e == w->aretes[0] ? w->aretes[1] : w->aretes[0];
        w = e->otherEnd(w);
    }
    chain->addStep(w, e);
    return chain;
}

// Tries each edge of every start vertex; only a strictly longer odd chain replaces the best, so
// ties keep the first found, and null comes back when no chain has odd length.
std::unique_ptr<Tchaine> Tcomposante::longestOddChain() const {
    std::unique_ptr<Tchaine> best;
    std::size_t bestLength = 0;
    bool started = false;
    for (std::size_t k = 0; k < sommets.size(); ++k) {
        TCsommet* v = sommets[k].get();
        // Without any vertex of three or more edges the component is a path or a cycle: walk
        // it from its last vertex.
        bool isStart = v->degree > 2 || (k + 1 == sommets.size() && !started);
        if (!isStart)
            continue;
        started = true;
        for (TCarete* e : v->aretes) {
            auto chain = buildChain(v, e);
            std::size_t n = chain->aretes.size();
            if (n % 2 == 1 && n > bestLength) {
                best = std::move(chain);
                bestLength = n;
            }
        }
    }
    return best;
}

} // namespace vx
