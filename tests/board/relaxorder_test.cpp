#include <gtest/gtest.h>

#include "board/graphe.h"
#include "core/random.h"
#include "core/utils.h"

namespace vx {
namespace {

// The layout pass written out plainly, one planet and one push after another, as the rule
// reads: springs in edge order, then for each planet a jitter and the pushes of all others
// in index order, each seeing the positions as they are at that moment.
void plainRelax(Tgraphe& board) {
    using namespace layout;
    for (const auto& e : board.listAretes) {
        Vec3 p1 = e->sommet1->position, p2 = e->sommet2->position;
        float l = e->currentLength();
        if (l <= 0)
            continue;
        Vec3 m = e->midpoint();
        float r = e->restLength;
        float t = l * 0.5f * (r / l) * (r / l);
        Vec3 t1 = m + (p1 - m) * t, t2 = m + (p2 - m) * t;
        e->sommet1->position = p1 + (t1 - p1) * springStep;
        e->sommet2->position = p2 + (t2 - p2) * springStep;
    }
    const int n = static_cast<int>(board.listSommets.size());
    for (int i = 0; i < n; ++i) {
        Tsommet& si = board.sommet(i);
        si.position += randomUnitVector() * jitter;
        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            const Tsommet& sj = board.sommet(j);
            Vec3 d = si.position - sj.position;
            float f = board.adjacency[i][j]              ? repulsionLinked
                      : si.componentId == sj.componentId ? repulsionSameComponent
                                                         : repulsionOtherComponent;
            float dd = d.dot(d);
            si.position += d * (f / (dd * dd + 1));
        }
    }
}

// Two boards built from the same draws, with several components and sizes that do not fill
// whole groups of planets.
TEST(RelaxOrder, SameLayoutAsThePlainPass) {
    for (int n : {1, 2, 7, 8, 9, 31, 100}) {
        SCOPED_TRACE("planets " + std::to_string(n));
        seedRandom(static_cast<std::uint64_t>(n));
        Tgraphe fast;
        fast.generate(n);
        Tplayer p;
        // Split the board a little so all three push strengths occur.
        for (int k = 0; k < n / 3; ++k)
            fast.removeAreteBetween(k, k + 1, p);
        Tgraphe plain;
        for (const auto& s : fast.listSommets)
            plain.addSommet(0, 0, 0).position = s->position;
        for (const auto& e : fast.listAretes)
            plain.addArete(e->sommet1->index, e->sommet2->index);
        for (std::size_t k = 0; k < fast.listAretes.size(); ++k)
            plain.listAretes[k]->restLength = fast.listAretes[k]->restLength;
        plain.buildAdjacency();
        for (const auto& e : fast.listAretes)
            if (e->removed)
                plain.removeAreteBetween(e->sommet1->index, e->sommet2->index, p);
        plain.labelComponents();
        for (int k = 0; k < n; ++k)
            ASSERT_EQ(plain.sommet(k).componentId, fast.sommet(k).componentId);

        for (int pass = 0; pass < 5; ++pass) {
            seedRandom(1000 + static_cast<std::uint64_t>(pass));
            fast.relax();
            seedRandom(1000 + static_cast<std::uint64_t>(pass));
            plainRelax(plain);
            for (int k = 0; k < n; ++k)
                ASSERT_EQ(fast.sommet(k).position, plain.sommet(k).position)
                    << "planet " << k << " after pass " << pass;
        }
    }
}

} // namespace
} // namespace vx
