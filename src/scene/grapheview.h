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

// What lies under the pointer: a live link to light, an asteroid of a cut link (the light stays
// as it is), or nothing.
struct AretePick {
    enum class Kind { none, arete, keep };
    Kind kind = Kind::none;
    TArete* arete = nullptr;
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

    // Selects the edge whose asteroid lies on the ray (world coordinates; the board sits at the
    // origin at scale 1 during play). The first hit in edge order decides: a cut edge leaves the
    // selection as it is. No hit clears the selection.
    void pickArete(const glm::vec3& start, const glm::vec3& direction);
    // Selects the link under the pointer at a pixel of the camera's view, its ray given: an
    // asteroid on the ray picks its own link first, as above; otherwise the live link whose
    // line passes nearest the pixel, within reach pixels and off its planets; otherwise none.
    void pickArete(const Camera& camera, glm::vec2 pixel, const glm::vec3& start,
                   const glm::vec3& direction, float reach);
    // What pickArete would do, without doing it.
    AretePick areteUnder(const Camera& camera, glm::vec2 pixel, const glm::vec3& start,
                         const glm::vec3& direction, float reach) const;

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
    // The first asteroid on the ray picks its link: true when one was met (the selection then
    // stays as it is for a cut link).
    // The first asteroid in edge order on the ray decides.
    AretePick asteroidUnder(const glm::vec3& start, const glm::vec3& direction) const;
    void applyPick(const AretePick& pick);
    void noteFrame();
    Tgraphe* board_;
    WorldContext world_;
    BoardFrame frame_;
    std::vector<PlanetView*> planets_;
    std::vector<AreteView*> aretes_;
};

} // namespace vx
