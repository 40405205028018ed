#pragma once
// What the board shows of a cut before it is made: beside each live planet the number of links
// it has left (those with one left stand out: the next cut there captures), and, while a link
// is lit, a ring in the mover's colour round each planet the cut would capture and "+1" or
// "+2" beside the pointer.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/camera.h"
#include "engine/scene/hudtext.h"
#include "engine/scene/node.h"
#include "engine/scene/sphere.h"
#include "scene/framing.h"
#include "scene/grapheview.h"

namespace vx {

class BoardMarks {
  public:
    // The rings go into the scene under `world`, the texts into the overlay under `overlay`.
    void build(Node& world, Node& overlay);
    // The board shown from now on (null: none).
    void showBoard(const GrapheView* board);

    struct Frame {
        bool gameView = false;
        // The seat to move, and whether a cut of the lit link is coming (a person's turn, or the
        // computer's announced cut).
        int mover = 0;
        bool preview = false;
        // Where the count of captures goes: beside the pointer, or beside the lit link when the
        // keys lit it.
        bool atPointer = true;
        glm::vec2 pointer{0.0f};
    };
    // Every frame: the counts follow their planets on the screen, the preview the lit link.
    void update(const Camera& camera, const FreeArea& area, const Frame& frame);

    // What the preview shows now: the planets the lit link's cut would capture.
    int previewCaptures() const { return previewCaptures_; }
    const HudText& captureCount() const { return *captureCount_; }
    const HudText& planetCount(int index) const { return *counts_.at(static_cast<std::size_t>(index)); }

  private:
    void makeCounts();
    void placeCount(HudText& count, const Tsommet& planet, const Camera& camera,
                    const FreeArea& area, bool gameView) const;

    const GrapheView* board_ = nullptr;
    Node* countsGroup_ = nullptr;
    std::vector<HudText*> counts_;
    Sphere* rings_[2] = {nullptr, nullptr};
    HudText* captureCount_ = nullptr;
    int previewCaptures_ = 0;
};

} // namespace vx
