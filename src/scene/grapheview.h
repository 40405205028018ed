#pragma once
// The board on screen: a planet view per planet and an edge view per edge, made as the board
// creates them, the board's effect requests carried out in the order it makes them, and the
// picking of an edge by a pointer ray.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "board/graphe.h"
#include "board/observer.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "scene/areteview.h"
#include "scene/planetview.h"
#include "scene/worldcontext.h"

namespace vx {

// How a pointer at a pixel stands to a live link's line: its distance in pixels from the part
// between the planets' rims, and the depth of the line's nearest point before the camera.
struct LinkReach {
    float pixels = 0;
    float depth = 0;
    bool inSight() const;
};

class GrapheView : public Node, public BoardObserver {
public:
    GrapheView(Tgraphe& board, WorldContext world);
    ~GrapheView() override;

    Tgraphe& board() const { return *board_; }
    PlanetView& planet(int index) const { return *planets_.at(static_cast<std::size_t>(index)); }
    AreteView& arete(int number) const { return *aretes_.at(static_cast<std::size_t>(number)); }
    // The middle of a link between its planets as they stand in the scene.
    glm::vec3 areteMiddle(const TArete& arete) const;
    std::size_t planetCount() const { return planets_.size(); }
    std::size_t areteCount() const { return aretes_.size(); }
    const WorldContext& world() const { return world_; }

    // The live link a pointer at the pixel points at: the one whose line passes nearest, within
    // reach pixels, the nearer to the camera when two are as near; a stretch of line hidden
    // behind a planet does not count, nor do the asteroids. The link `lit` keeps the light while
    // the pointer is within its reach, unless another is clearly nearer. Null: none.
    TArete* linkUnder(const Camera& camera, glm::vec2 pixel, float reach,
                      const TArete* lit = nullptr) const;
    // Lights what linkUnder finds, or puts the light out.
    void pickArete(const Camera& camera, glm::vec2 pixel, float reach);
    // How a pointer at the pixel stands to a live link's line.
    LinkReach reachOf(const Camera& camera, glm::vec2 pixel, const TArete& link) const;

    // The seat to move: a planet captured now is that player's.
    int mover = 0;

    // Sound hooks, wired by the game's audio; empty means silent.
    std::function<void()> playSelectionSample;
    std::function<void(TArete&)> playRemovalSample;
    std::function<void(Tsommet&)> playExplosionSample;

    void sommetCreated(Tsommet& s) override;
    void areteCreated(TArete& a) override;
    // A lit link sounds; a cut one sounds at its first planet and hides its line; a captured
    // planet catches fire and explodes, then turns to metal once credited.
    void areteLit(TArete& a) override;
    void areteCut(TArete& a) override;
    void sommetCaptured(Tsommet& s) override;
    void captureCredited(Tsommet& s) override;
    void areteRestored(TArete& a) override;
    void sommetRestored(Tsommet& s) override;

    // Keeps the planets on the board's layout and notes where the camera is.
    void doProgress(double dt, double time) override;

private:
    void noteFrame();
    Tgraphe* board_;
    WorldContext world_;
    BoardFrame frame_;
    std::vector<PlanetView*> planets_;
    std::vector<AreteView*> aretes_;
};

} // namespace vx
