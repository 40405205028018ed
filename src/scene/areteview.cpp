/*
 * Builds an edge's scene group: its asteroids, sharing world and frame, then its line with the
 * colour-blind flag.
 */
#include "scene/areteview.h"

namespace vx {

AreteView::AreteView(TArete& arete, const WorldContext& world, const BoardFrame& frame)
    : Node("arete" + std::to_string(arete.number)), arete_(&arete) {
    for (auto& a : listAsteroids) a = &add<Asteroid>(arete, world, frame);
    line = &add<AreteLine>(arete, world.colourBlind);
}

} // namespace vx
