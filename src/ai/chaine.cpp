/*
 * Records walks through analysis vertices and answers questions about them: whether a walk closed
 * on itself, its middle edge, and the tail leaving a loop's base. The start step is added with a
 * null edge, so aretes stays one entry shorter than sommets.
 */
#include "ai/chaine.h"

#include "ai/carete.h"
#include "ai/csommet.h"
#include "core/assertion.h"

namespace vx {

void Tchaine::addStep(TCsommet* sommet, TCarete* arete) {
    sommets.push_back(sommet);
    if (arete)
        aretes.push_back(arete);
}

bool Tchaine::isLoop() const {
    return sommets.size() > 2 && sommets.back() == sommets.front();
}

TCarete* Tchaine::middleArete() const {
    // With 5 edges, index 5/2 = 2 gives the exact middle; with 4 edges it also gives index 2, the
    // later of the two middle ones.
    return aretes.at(aretes.size() / 2);
}

std::unique_ptr<Tchaine> Tchaine::tailChain() const {
    TCsommet* start = sommets.at(0);
    check(start->degree == 3, "Tchaine.tailChain");
    auto tail = std::make_unique<Tchaine>();
    tail->addStep(start, nullptr);
    // The loop leaves its base by its first edge and comes back by its last one.
    TCarete* e = nullptr;
    for (std::size_t k = 0; k < 3; ++k) {
        TCarete* candidate = start->aretes[k];
        if (candidate != aretes.front() && candidate != aretes.back()) {
            e = candidate;
            break;
        }
    }
    check(e != nullptr, "Tchaine.tailChain");
    TCsommet* w = e->otherEnd(start);
    // A two-edge vertex is left by whichever edge did not bring the walk in; the walk stops at the
    // first vertex of any other degree, and that vertex is recorded too.
    while (w->degree == 2) {
        tail->addStep(w, e);
        e = e == w->aretes[0] ? w->aretes[1] : w->aretes[0];
        w = e->otherEnd(w);
    }
    tail->addStep(w, e);
    return tail;
}

} // namespace vx
