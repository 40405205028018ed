#pragma once
// The line of an edge: ten jittering nodes on the segment between its planets, softly
// coloured, pulsing and flickering while the edge is selected, hidden once it is cut.
#include <vector>

#include <glm/glm.hpp>

#include "board/arete.h"
#include "engine/scene/lines.h"

namespace vx {

class AreteLine : public Lines {
public:
    static constexpr int nodeCount = 10;
    // colourBlind, when given, says whether the colour-blind palette is on.
    explicit AreteLine(TArete& arete, const bool* colourBlind = nullptr);

    TArete& arete() const { return *arete_; }
    // Each node's home on the straight segment, one per point.
    std::vector<glm::vec3> restPosition;
    void doProgress(double dt, double time) override;

private:
    TArete* arete_;
    const bool* colourBlind_ = nullptr;
};

} // namespace vx
