#include "board/graphe.h"

#include <algorithm>

#include "core/assertion.h"
#include "core/random.h"
#include "core/utils.h"

// Sections:
//   1. Building a board: generation, planets, edges, adjacency
//   2. The layout relaxation
//   3. Components and the live board
//   4. The move: selection, the cut and its undo

namespace vx {

// ---- 1. Building a board --------------------------------------------------------------------

Tgraphe::Tgraphe(BoardObserver* observer) : observer_(observer) {}

Tgraphe::~Tgraphe() {
    selectedArete = nullptr;
    listAretes.clear();
    listSommets.clear();
}

void Tgraphe::generate(int count, bool layOut) {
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
            if (sommet(i).degree < firstFillTarget)
                addArete(i, j);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (sommet(i).degree < secondFillTarget)
                addArete(i, j);
    buildAdjacency();
    labelComponents();
    if (!layOut)
        return;
    for (int pass = 0; pass < relaxationPasses; ++pass)
        relax();
}

Tsommet& Tgraphe::addSommet(float x, float y, float z) {
    auto index = static_cast<std::int32_t>(listSommets.size());
    listSommets.push_back(std::make_unique<Tsommet>(*this, index));
    Tsommet& s = *listSommets.back();
    s.position = {2 * x, 2 * y, z};
    if (observer_)
        observer_->sommetCreated(s);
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
    if (linkedPairs_.count(pairKey(i, j)))
        return;
    Tsommet* s1 = i >= 0 && i < static_cast<int>(listSommets.size()) ? &sommet(i) : nullptr;
    Tsommet* s2 = j >= 0 && j < static_cast<int>(listSommets.size()) ? &sommet(j) : nullptr;
    auto e = std::make_unique<TArete>(*this, s1, s2);
    e->number = static_cast<std::int32_t>(listAretes.size());
    listAretes.push_back(std::move(e));
    linkedPairs_.insert(pairKey(i, j));
    if (observer_)
        observer_->areteCreated(*listAretes.back());
}

void Tgraphe::buildAdjacency() {
    const std::size_t n = listSommets.size();
    adjacency.assign(n, std::vector<std::uint8_t>(n, 0));
    for (const auto& e : listAretes) {
        adjacency[e->sommet1->index][e->sommet2->index] = 1;
        adjacency[e->sommet2->index][e->sommet1->index] = 1;
    }
}

// ---- 2. The layout relaxation ---------------------------------------------------------------

namespace {

// One pass of repulsion on flat copies of the positions and labels (the inner step runs
// N^2 times per pass). A planet's pushes form a chain of dependent float operations, and the
// push of an earlier planet needs that planet's final place, so planets finish one after the
// other. While the planets of one group finish in turn, the next group takes, side by side,
// the pushes of the planets already placed. The order of every planet's pushes, and so every
// result, is that of the plain loop.
struct RepulsionPass {
    static constexpr int block = 8;

    // The running position of each planet of a group, with its row of links.
    struct Group {
        int first = 0, end = 0;
        Vec3 p[block];
        const std::uint8_t* rows[block];
    };

    explicit RepulsionPass(const Tgraphe& board)
        : n(static_cast<int>(board.listSommets.size())), adjacency(board.adjacency) {
        pos.reserve(static_cast<std::size_t>(n));
        comp.reserve(static_cast<std::size_t>(n));
        for (const auto& s : board.listSommets) {
            pos.push_back(s->position);
            comp.push_back(s->componentId);
        }
    }

    float strength(const std::uint8_t* linked, int i, int j) const {
        using namespace layout;
        if (linked[j])
            return repulsionLinked;
        if (comp[static_cast<std::size_t>(i)] == comp[static_cast<std::size_t>(j)])
            return repulsionSameComponent;
        return repulsionOtherComponent;
    }

    static void push(Vec3& p, const Vec3& q, float f) {
        Vec3 d = p - q;
        float dd = d.dot(d);
        p += d * (f / (dd * dd + 1));
    }

    void start(Group& g, int first, const std::vector<Vec3>& jolts) const {
        g.first = first;
        g.end = std::min(first + block, n);
        for (int m = g.first; m < g.end; ++m) {
            g.p[m - first] = pos[static_cast<std::size_t>(m)] + jolts[static_cast<std::size_t>(m)];
            g.rows[m - first] = adjacency[static_cast<std::size_t>(m)].data();
        }
    }

    // Every planet of the group takes the push of planet j, which is already placed.
    void pushGroup(Group& g, int j) const {
        const Vec3 q = pos[static_cast<std::size_t>(j)];
        for (int m = g.first; m < g.end; ++m)
            push(g.p[m - g.first], q, strength(g.rows[m - g.first], m, j));
    }

    void run(const std::vector<Vec3>& jolts) {
        Group groups[2];
        Group* cur = &groups[0];
        Group* next = &groups[1];
        start(*cur, 0, jolts);
        while (cur->first < n) {
            start(*next, cur->end, jolts);
            int placed = 0; // planets before cur whose push next has taken
            for (int m = cur->first; m < cur->end; ++m) {
                Vec3 pm = cur->p[m - cur->first];
                const std::uint8_t* row = cur->rows[m - cur->first];
                for (int j = cur->first; j < n; ++j) {
                    if (j != m)
                        push(pm, pos[static_cast<std::size_t>(j)], strength(row, m, j));
                    if (placed < cur->first)
                        pushGroup(*next, placed++);
                }
                pos[static_cast<std::size_t>(m)] = pm;
            }
            while (placed < cur->end)
                pushGroup(*next, placed++);
            std::swap(cur, next);
        }
    }

    int n;
    const Tadjacency& adjacency;
    std::vector<Vec3> pos;
    std::vector<std::int32_t> comp;
};

} // namespace

void Tgraphe::relax() {
    using namespace layout;
    // Springs pull linked planets toward their preferred spacing.
    for (const auto& e : listAretes) {
        Vec3 p1 = e->sommet1->position;
        Vec3 p2 = e->sommet2->position;
        float l = e->currentLength();
        if (l <= 0)
            continue; // coincident planets have no direction to pull along
        Vec3 m = e->midpoint();
        float r = e->restLength;
        float t = l * 0.5f * (r / l) * (r / l);
        Vec3 t1 = m + (p1 - m) * t;
        Vec3 t2 = m + (p2 - m) * t;
        e->sommet1->position = p1 + (t1 - p1) * springStep;
        e->sommet2->position = p2 + (t2 - p2) * springStep;
    }
    // Jitter and repulsion: each planet in turn is pushed by all the others, seeing the
    // planets before it at their new places.
    const int n = static_cast<int>(listSommets.size());
    RepulsionPass pass(*this);
    std::vector<Vec3> jolts;
    jolts.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        jolts.push_back(randomUnitVector() * jitter);
    pass.run(jolts);
    for (int k = 0; k < n; ++k)
        sommet(k).position = pass.pos[static_cast<std::size_t>(k)];
}

// ---- 3. Components and the live board -------------------------------------------------------

void Tgraphe::labelComponents() {
    const int n = static_cast<int>(listSommets.size());
    for (auto& s : listSommets)
        s->componentId = 0;
    componentCount = 0;
    std::vector<int> stack;
    stack.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (sommet(i).componentId != 0)
            continue;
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
        if (!e->removed)
            return true;
    return false;
}

int Tgraphe::liveAreteCount() const {
    int n = 0;
    for (const auto& e : listAretes)
        if (!e->removed)
            ++n;
    return n;
}

int Tgraphe::liveSommetCount() const {
    int n = 0;
    for (const auto& s : listSommets)
        if (!s->isCaptured())
            ++n;
    return n;
}

// ---- 4. The move ----------------------------------------------------------------------------

void Tgraphe::selectArete(TArete* arete) {
    if (selectedArete)
        clearSelection();
    if (!arete)
        return;
    arete->selected = true;
    selectedArete = arete;
    if (observer_)
        observer_->areteLit(*arete);
}

void Tgraphe::clearSelection() {
    if (!selectedArete)
        return;
    selectedArete->selected = false;
    selectedArete = nullptr;
}

void Tgraphe::removeSelectedArete(Tplayer& player) {
    check(selectedArete != nullptr, "removeSelectedArete: no selected edge");
    cutArete(*selectedArete, player);
}

void Tgraphe::cutArete(TArete& arete, Tplayer& player) {
    check(!arete.removed, "cutArete: edge already removed");
    const auto i = static_cast<std::size_t>(arete.sommet1->index);
    const auto j = static_cast<std::size_t>(arete.sommet2->index);
    adjacency.at(i).at(j) = 0;
    adjacency.at(j).at(i) = 0;
    arete.cut(player);
    labelComponents();
    // Whatever was lit, the turn has passed.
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
    if (found)
        cutArete(*found, player);
}

void Tgraphe::restoreArete(TArete& arete, Tplayer& player) {
    check(arete.removed, "restoreArete: edge not removed");
    clearSelection();
    const auto i = static_cast<std::size_t>(arete.sommet1->index);
    const auto j = static_cast<std::size_t>(arete.sommet2->index);
    adjacency.at(i).at(j) = 1;
    adjacency.at(j).at(i) = 1;
    arete.uncut(player);
    labelComponents();
}

} // namespace vx
