/*
 * Builds, cuts and restores one board edge, keeping both endpoints' degrees and the board's
 * observer in step with the removed flag. cut and uncut each check that flag first, so on one edge
 * they must alternate. Neither touches the board's adjacency matrix; the caller clears or sets it.
 */
#include "board/arete.h"

#include "board/graphe.h"
#include "core/assertion.h"
#include "core/random.h"

namespace vx {

namespace {
// Runs in the initializer list, so the checks happen before either degree is raised; it returns a
// only to initialize sommet1.
Tsommet* checkedEnds(Tsommet* a, Tsommet* b) {
    check(a != nullptr && b != nullptr, "TArete.Create: endpoint missing");
    check(a != b, "TArete.Create: endpoints identical");
    return a;
}
} // namespace

TArete::TArete(Tgraphe& board, Tsommet* s1, Tsommet* s2)
    : sommet1(checkedEnds(s1, s2)), sommet2(s2), board_(&board) {
    ++sommet1->degree;
    ++sommet2->degree;
    restLength = randomFloat() + 1.5f;
}

void TArete::cut(Tplayer& player) {
    check(!removed, "TArete.cut: edge already removed");
    removed = true;
    selected = false;
    // The observer hears of the cut before the endpoints lose the edge; uncut tells it only after
    // both have regained it.
    if (auto* o = board_->observer()) o->areteCut(*this);
    sommet1->loseArete(player);
    sommet2->loseArete(player);
}

void TArete::uncut(Tplayer& player) {
    check(removed, "TArete.uncut: edge not removed");
    removed = false;
    selected = false;
    // The reverse of the cut's order.
    sommet2->regainArete(player);
    sommet1->regainArete(player);
    if (auto* o = board_->observer()) o->areteRestored(*this);
}

float TArete::currentLength() const { return distance(sommet1->position, sommet2->position); }

Vec3 TArete::midpoint() const {
    return sommet1->position + (sommet2->position - sommet1->position) * 0.5f;
}

} // namespace vx
