/*
 * Endpoint and capture queries on an analysis edge. Capture answers come from capturesOfCut on
 * both endpoints' current degrees, so they change as neighbouring edges are removed.
 */
#include "ai/carete.h"

#include "ai/csommet.h"
#include "board/capture.h"
#include "core/assertion.h"

namespace vx {

TCarete::TCarete(TCsommet* sommet1, TCsommet* sommet2, std::int32_t boardIndex)
    : sommet1(sommet1), sommet2(sommet2), boardIndex(boardIndex) {
    check(sommet1 != sommet2, "TCarete.create");
}

TCsommet* TCarete::otherEnd(const TCsommet* sommet) const {
    check(sommet == sommet1 || sommet == sommet2, "TCarete.otherEnd");
    return sommet == sommet1 ? sommet2 : sommet1;
}

bool TCarete::capturesBoth() const {
    return capturesOfCut(sommet1->degree, sommet2->degree) == 2;
}

bool TCarete::capturesAny() const {
    return capturesOfCut(sommet1->degree, sommet2->degree) > 0;
}

} // namespace vx
