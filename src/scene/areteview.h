#pragma once
// An edge on screen: a group at the board's origin holding the edge's six asteroids, then its
// line, so their positions are in the board's frame like the planets'.
#include <array>

#include "board/arete.h"
#include "engine/scene/node.h"
#include "scene/areteline.h"
#include "scene/asteroid.h"

namespace vx {

class AreteView : public Node {
public:
    static constexpr int asteroidCount = 6;
    AreteView(TArete& arete, const WorldContext& world, const BoardFrame& frame);

    TArete& arete() const { return *arete_; }
    std::array<Asteroid*, asteroidCount> listAsteroids{};
    AreteLine* line = nullptr;

private:
    TArete* arete_;
};

} // namespace vx
