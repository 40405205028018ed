#pragma once
// The board in the scene, drawn plainly: a lit sphere per planet and a glowing line per edge.
// It is the board's observer: planets and edges get their visuals as the board creates them.
#include <vector>

#include "board/graphe.h"
#include "board/observer.h"
#include "engine/scene/lines.h"
#include "engine/scene/node.h"
#include "engine/scene/sphere.h"

namespace vx {

class BoardView : public Node, public BoardObserver {
  public:
    explicit BoardView(Tgraphe& board);
    ~BoardView() override;

    Tgraphe& board() const { return *board_; }
    Sphere& planet(int index) const { return *planets_.at(static_cast<std::size_t>(index)); }
    Lines& line(int number) const { return *lines_.at(static_cast<std::size_t>(number)); }

    void sommetCreated(Tsommet& s) override;
    void areteCreated(TArete& a) override;
    void lineHidden(TArete& a) override;
    void captureBurst(Tsommet& s) override;

    // Follows the board's layout and selection.
    void doProgress(double dt, double time) override;

  private:
    Tgraphe* board_;
    std::vector<Sphere*> planets_;
    std::vector<Lines*> lines_;
    std::vector<glm::vec4> lineColours_;
};

// The planet skins, one picked at random for each planet.
inline constexpr const char* planetMaterials[] = {
    "earth", "jupiter", "mars", "mercury", "neptune", "saturn", "sun", "uranus", "venus"};

} // namespace vx
