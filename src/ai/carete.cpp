#include "ai/carete.h"

#include "ai/csommet.h"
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
    return sommet1->degree == 1 && sommet2->degree == 1;
}

bool TCarete::capturesAny() const {
    return sommet1->degree == 1 || sommet2->degree == 1;
}

} // namespace vx
