#pragma once
// The board on screen: a planet view per planet and an edge view per edge, made as the board
// creates them, the board's effect requests carried out in the order it makes them, and the
// picking of an edge by a pointer ray.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "board/graphe.h"
#include "board/observer.h"
#include "engine/scene/node.h"
#include "scene/areteview.h"
#include "scene/planetview.h"
#include "scene/worldcontext.h"

namespace vx {

class GrapheView : public Node, public BoardObserver {
public:
    GrapheView(Tgraphe& board, WorldContext world);
    ~GrapheView() override;

    Tgraphe& board() const { return *board_; }
    PlanetView& planet(int index) const { return *planets_.at(static_cast<std::size_t>(index)); }
    AreteView& arete(int number) const { return *aretes_.at(static_cast<std::size_t>(number)); }
    std::size_t planetCount() const { return planets_.size(); }
    std::size_t areteCount() const { return aretes_.size(); }
    const WorldContext& world() const { return world_; }

    // Selects the edge whose asteroid lies on the ray (world coordinates; the board sits at the
    // origin at scale 1 during play). The first hit in edge order decides: a cut edge leaves the
    // selection as it is. No hit clears the selection.
    void pickArete(const glm::vec3& start, const glm::vec3& direction);

    // Sound hooks, wired by the game's audio; empty means silent.
    std::function<void()> playSelectionSample;
    std::function<void(TArete&)> playRemovalSample;
    std::function<void(Tsommet&)> playExplosionSample;

    void sommetCreated(Tsommet& s) override;
    void areteCreated(TArete& a) override;
    void selectionSample() override;
    void removalSample(TArete& a) override;
    void lineHidden(TArete& a) override;
    void ignite(Tsommet& s) override;
    void captureBurst(Tsommet& s) override;
    void areteRestored(TArete& a) override;
    void planetRestored(Tsommet& s) override;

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
