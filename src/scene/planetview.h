#pragma once
// A planet on screen: the textured sphere of one Tsommet, spinning, and on capture its fire,
// metal skin, bursting shell and shrinking away.
#include <string>
#include <vector>

#include "board/sommet.h"
#include "engine/scene/mesh.h"
#include "engine/scene/pointcloud.h"
#include "engine/scene/sphere.h"
#include "scene/planetkinds.h"
#include "scene/worldcontext.h"

namespace vx {

// How finely a planet's sphere is cut: rings from pole to pole, and segments around.
inline constexpr int kPlanetStacks = 32;
inline constexpr int kPlanetSlices = 16;

class PlanetView : public Sphere {
public:
    PlanetView(Tsommet& sommet, const WorldContext& world);

    Tsommet& sommet() const { return *sommet_; }
    // Degrees per second about the planet's own up axis, in [1, 4).
    float spinSpeed = 1;
    // The metal shell made at capture; null before (and when no shell shape was loaded).
    Mesh* shell = nullptr;
    // The point clouds carrying the planet's fire; empty until capture and after it is gone.
    std::vector<PointCloud*> fires;

    // Who captured the planet (0 or 1): its metal takes that player's colour. -1 while live.
    int capturer = -1;
    // A captured planet shrinks to this share of its size and stays, in its capturer's colour;
    // a planet nobody captured shrinks away.
    static constexpr float capturedScale = 0.45f;
    // The capture fire, only for a planet that has lost its last edge.
    void ignite();
    // The planet and its new shell turn to metal and the shell bursts.
    void captureBurst();
    // A take-back gave the planet an edge again: its own skin and size, no fire, no shell.
    void revive();
    void doProgress(double dt, double time) override;

private:
    Tsommet* sommet_;
    const WorldContext* world_;
    // The skin drawn at creation, worn again when a capture is taken back.
    std::string skin_;
};

} // namespace vx
