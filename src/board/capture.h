#pragma once
// The capture rule counted ahead of a cut: how many planets cutting a link takes. Every part
// of the computer that weighs a cut asks here, whatever copy of the board it holds.
#include "board/arete.h"
#include "board/sommet.h"

namespace vx {

// Planets a cut captures when its two ends have these many live links, the cut one included:
// each end left with that link alone is taken, so 0, 1 or 2.
constexpr int capturesOfCut(int linksAtEnd1, int linksAtEnd2) {
    return (linksAtEnd1 == 1) + (linksAtEnd2 == 1);
}

// Planets cutting the live edge e captures on the board as it stands.
inline int capturesOfCut(const TArete& e) {
    return capturesOfCut(e.sommet1->degree, e.sommet2->degree);
}

} // namespace vx
