/*
 * Applies the capture rule to one planet: loseArete lowers its live-edge count and, when that
 * reaches zero, reports the capture and credits the cutter's score; regainArete reverses both.
 */
#include "board/sommet.h"

#include "board/graphe.h"
#include "core/random.h"

namespace vx {

Tsommet::Tsommet(Tgraphe& board, std::int32_t index_) : index(index_), board_(&board) {
    radius = 0.5f + 0.1f * randomFloat();
}

void Tsommet::loseArete(Tplayer& player) {
    // A planet already at zero is left unchanged, so no point is credited twice.
    if (degree == 0) return;
    --degree;
    announceCapture();
    if (degree == 0) {
        ++player.score;
        if (auto* o = board_->observer()) o->captureCredited(*this);
    }
}

void Tsommet::regainArete(Tplayer& player) {
    const bool captured = degree == 0;
    ++degree;
    if (captured) {
        --player.score;
        if (auto* o = board_->observer()) o->sommetRestored(*this);
    }
}

void Tsommet::announceCapture() {
    if (degree > 0) return;
    if (auto* o = board_->observer()) o->sommetCaptured(*this);
}

} // namespace vx
