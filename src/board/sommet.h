#pragma once
// A vertex of the board, shown as a planet.
#include <cstdint>

#include "core/vec3.h"

namespace vx {

class Tgraphe;
class Tplayer;

class Tsommet {
public:
    Tsommet(Tgraphe& board, std::int32_t index);

    // Position in the board's listSommets; never changes.
    const std::int32_t index;
    // Live edges at this planet.
    std::int32_t degree = 0;
    // 1-based component number after the last labelling.
    std::int32_t componentId = 0;
    // Set by generation and relaxation; fixed during play.
    Vec3 position;
    // Sphere radius in [0.5, 0.6), used for hovering and by the asteroids.
    float radius = 0.5f;

    bool isCaptured() const { return degree == 0; }
    // The capture rule: one edge fewer; the last one lost credits the player.
    void loseArete(class Tplayer& player);
    // The undo of loseArete: a planet without edges was captured by the cut being taken
    // back, so it leaves the player's score and is a live planet again.
    void regainArete(class Tplayer& player);
    Tgraphe& board() const { return *board_; }

private:
    // Tells the observer of the capture, once the planet has no edge left.
    void announceCapture();

    Tgraphe* board_;
};

} // namespace vx
