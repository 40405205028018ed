#include "board/graphe.h"

#include <algorithm>

#include "core/assertion.h"
#include "core/random.h"
#include "core/utils.h"

namespace vx {

Tgraphe::Tgraphe(BoardObserver* observer) : observer_(observer) {}

Tgraphe::~Tgraphe() {
    selectedArete = nullptr;
    listAretes.clear();
    listSommets.clear();
}

void Tgraphe::generate(int count) {
    using namespace layout;
    for (int k = 0; k < count; ++k) {
        float u1 = randomFloat();
        float u2 = randomFloat();
        float u3 = randomFloat();
        addSommet((u1 - 0.5f) * placementScale, (u2 - 0.5f) * placementScale,
                  (u3 - 0.5f) * placementScale);
    }
    const int n = static_cast<int>(listSommets.size());
    // Proximity: near planets that both still have room.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (distance(sommet(i).position, sommet(j).position) < linkDistance &&
                sommet(i).degree < proximityDegreeCap && sommet(j).degree < proximityDegreeCap)
                addArete(i, j);
    // Two fill passes give every early planet at least two, then three edges.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (sommet(i).degree < firstFillTarget) addArete(i, j);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (sommet(i).degree < secondFillTarget) addArete(i, j);
    buildAdjacency();
    labelComponents();
    for (int pass = 0; pass < relaxationPasses; ++pass) relax();
}

Tsommet& Tgraphe::addSommet(float x, float y, float z) {
    auto index = static_cast<std::int32_t>(listSommets.size());
    listSommets.push_back(std::make_unique<Tsommet>(*this, index));
    Tsommet& s = *listSommets.back();
    s.position = {2 * x, 2 * y, z};
    if (observer_) observer_->sommetCreated(s);
    return s;
}

namespace {
// One key per unordered pair of planet indices.
std::uint64_t pairKey(int i, int j) {
    auto lo = static_cast<std::uint32_t>(std::min(i, j));
    auto hi = static_cast<std::uint32_t>(std::max(i, j));
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
}
} // namespace

void Tgraphe::addArete(int i, int j) {
    // Same answer as scanning listAretes for the pair, without the quadratic cost on boards
    // read from text that hold hundreds of thousands of edges.
    if (linkedPairs_.count(pairKey(i, j))) return;
    Tsommet* s1 = i >= 0 && i < static_cast<int>(listSommets.size()) ? &sommet(i) : nullptr;
    Tsommet* s2 = j >= 0 && j < static_cast<int>(listSommets.size()) ? &sommet(j) : nullptr;
    auto e = std::make_unique<TArete>(*this, s1, s2);
    e->number = static_cast<std::int32_t>(listAretes.size());
    listAretes.push_back(std::move(e));
    linkedPairs_.insert(pairKey(i, j));
    if (observer_) observer_->areteCreated(*listAretes.back());
}

void Tgraphe::buildAdjacency() {
    const std::size_t n = listSommets.size();
    adjacency.assign(n, std::vector<std::uint8_t>(n, 0));
    for (const auto& e : listAretes) {
        adjacency[e->sommet1->index][e->sommet2->index] = 1;
        adjacency[e->sommet2->index][e->sommet1->index] = 1;
    }
}

void Tgraphe::relax() {
    using namespace layout;
    // Springs pull linked planets toward their preferred spacing.
    for (const auto& e : listAretes) {
        Vec3 p1 = e->sommet1->position;
        Vec3 p2 = e->sommet2->position;
        float l = e->currentLength();
        if (l <= 0) continue; // coincident planets have no direction to pull along
        Vec3 m = e->midpoint();
        float r = e->restLength;
        float t = l * 0.5f * (r / l) * (r / l);
        Vec3 t1 = m + (p1 - m) * t;
        Vec3 t2 = m + (p2 - m) * t;
        e->sommet1->position = p1 + (t1 - p1) * springStep;
        e->sommet2->position = p2 + (t2 - p2) * springStep;
    }
    // Jitter and repulsion: each planet is pushed by all the others in turn. Only planet i
    // moves in its turn, so the pass works on a flat copy of the positions and labels (the
    // inner loop runs N^2 times per pass) and writes the positions back at the end.
    const int n = static_cast<int>(listSommets.size());
    std::vector<Vec3> pos(static_cast<std::size_t>(n));
    std::vector<std::int32_t> comp(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        pos[static_cast<std::size_t>(k)] = sommet(k).position;
        comp[static_cast<std::size_t>(k)] = sommet(k).componentId;
    }
    for (int i = 0; i < n; ++i) {
        const auto ui = static_cast<std::size_t>(i);
        Vec3 p = pos[ui] + randomUnitVector() * jitter;
        const std::uint8_t* linked = adjacency[ui].data();
        const std::int32_t ci = comp[ui];
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const auto uj = static_cast<std::size_t>(j);
            Vec3 d = p - pos[uj];
            float f;
            if (linked[uj])
                f = repulsionLinked;
            else if (ci == comp[uj])
                f = repulsionSameComponent;
            else
                f = repulsionOtherComponent;
            float dd = d.dot(d);
            p += d * (f / (dd * dd + 1));
        }
        pos[ui] = p;
    }
    for (int k = 0; k < n; ++k) sommet(k).position = pos[static_cast<std::size_t>(k)];
}

void Tgraphe::labelComponents() {
    const int n = static_cast<int>(listSommets.size());
    for (auto& s : listSommets) s->componentId = 0;
    componentCount = 0;
    std::vector<int> stack;
    stack.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (sommet(i).componentId != 0) continue;
        ++componentCount;
        // Depth-first flood from planet i; the labels depend only on connectivity.
        stack.push_back(i);
        sommet(i).componentId = componentCount;
        while (!stack.empty()) {
            int v = stack.back();
            stack.pop_back();
            const auto& row = adjacency[static_cast<std::size_t>(v)];
            for (int j = 0; j < n; ++j) {
                if (row[static_cast<std::size_t>(j)] && sommet(j).componentId == 0) {
                    sommet(j).componentId = componentCount;
                    stack.push_back(j);
                }
            }
        }
    }
}

bool Tgraphe::hasAreteLeft() const {
    for (const auto& e : listAretes)
        if (!e->removed) return true;
    return false;
}

int Tgraphe::liveAreteCount() const {
    int n = 0;
    for (const auto& e : listAretes)
        if (!e->removed) ++n;
    return n;
}

void Tgraphe::selectArete(TArete* arete) {
    if (selectedArete) clearSelection();
    if (!arete) return;
    arete->selected = true;
    selectedArete = arete;
    if (observer_) observer_->selectionSample();
}

void Tgraphe::clearSelection() {
    if (!selectedArete) return;
    selectedArete->selected = false;
    selectedArete = nullptr;
}

void Tgraphe::removeSelectedArete(Tplayer& player) {
    check(selectedArete != nullptr, "graphes", "removeSelectedArete: no selected edge");
    check(!selectedArete->removed, "graphes", "removeSelectedArete: selected edge removed");
    if (observer_) observer_->removalSample(*selectedArete);
    int i = selectedArete->sommet1->index;
    int j = selectedArete->sommet2->index;
    removeAreteBetween(i, j, player);
    clearSelection();
}

void Tgraphe::removeAreteBetween(int i, int j, Tplayer& player) {
    TArete* found = nullptr;
    for (const auto& e : listAretes) {
        int a = e->sommet1->index, b = e->sommet2->index;
        if ((a == i && b == j) || (a == j && b == i)) {
            found = e.get();
            break;
        }
    }
    if (!found) return;
    adjacency.at(static_cast<std::size_t>(i)).at(static_cast<std::size_t>(j)) = 0;
    adjacency.at(static_cast<std::size_t>(j)).at(static_cast<std::size_t>(i)) = 0;
    found->cut(player);
    labelComponents();
}

} // namespace vx
