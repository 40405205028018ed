/*
 * Keeps a vertex's edge list and degree count in step as edges attach and detach.
 */
#include "ai/csommet.h"

namespace vx {

TCsommet::TCsommet(std::int32_t localIndex, std::int32_t boardIndex)
    : localIndex(localIndex), boardIndex(boardIndex) {}

void TCsommet::addArete(TCarete* arete) {
    aretes.push_back(arete);
    ++degree;
}

void TCsommet::removeArete(const TCarete* arete) {
    for (std::size_t k = 0; k < aretes.size(); ++k) {
        if (aretes[k] != arete)
            continue;
        // Edge order is not kept, and only the first match is removed.
        aretes[k] = aretes.back();
        aretes.pop_back();
        --degree;
        return;
    }
}

} // namespace vx
