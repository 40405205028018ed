#pragma once
// Pointer input: the pointer, the wheel and the keys as they reach the window. Picking and
// cutting a link, hovering a planet, turning and zooming the camera, scrolling it from the
// view's edges, dragging the window by its frame, the menu's share of the input, and the
// pointer's own sprite. Play by the keys' arrows and the pad is the keys' play's. A part of
// the main window: it acts on the window's board, match, camera and view.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "app/camerarig.h"
#include "board/sommet.h"
#include "engine/platform/event.h"
#include "engine/scene/hudsprite.h"

namespace vx {

class TArete;
class TForm1;

class PointerInput {
  public:
    explicit PointerInput(TForm1& form) : form_(form) {}

    // --- the pointer, the wheel and the keys (client pixels, y downward) ---
    void sceneViewerMouseDown(PointerButton button, int x, int y);
    void sceneViewerMouseMove(int x, int y);
    void sceneViewerMouseUp(PointerButton button, int x, int y);
    void FormMouseWheel(int wheelDelta);
    // Ctrl held with the key: Ctrl+Z takes a move back.
    void FormKeyDown(int key, bool ctrl = false);
    void FormKeyUp(int key);
    void FormKeyPress(std::uint32_t character);

    // The strip along the top and the borders by which the window is dragged.
    bool inFrameZone(int x, int y) const;
    // The scroll band under the point.
    ScrollBand edgeBand(int x, int y) const;

    // --- every frame ---
    // The pointer's sprite follows the pointer, fades while it rests and shows the state.
    void updatePointerSprite(double dt);
    // The halo rides on the hovered planet and pulses.
    void updateHoverHalo(double dt, double time);
    // Picks again under a still pointer on every frame, as the board moves beneath it, while
    // the pointer leads the selection.
    void followStillPointer();
    // The pointer sprite's image for the present state.
    std::string pointerImage() const;
    // With autostart, a line on the standard output when the pointer, the keys or the pad
    // changed the selection.
    void reportSelection(const TArete* before) const;

    bool buttonDown = false;
    bool turning = false;
    int lastX = 0, lastY = 0;
    ScrollBand scrollBand = ScrollBand::None;
    Tsommet* hoveredPlanet = nullptr;
    // The pointer's sprite; the system pointer is hidden.
    HudSprite* mousecursor = nullptr;

  private:
    // The first planet in board order on the pointer's ray becomes the hovered planet.
    void hoverTest(const glm::vec3& start, const glm::vec3& direction);

    TForm1& form_;
    // Where the pointer was on the screen and where the window was headed when a drag began.
    int dragPointerX_ = 0, dragPointerY_ = 0, dragLeft_ = 0, dragTop_ = 0;
    // Where the last motion event put the pointer, to tell a real move from a repeated report.
    int pointerSeenX_ = -1, pointerSeenY_ = -1;
    // The current press fell on a game view control: it neither turns nor cuts.
    bool pressOnGameControl_ = false;
};

} // namespace vx
