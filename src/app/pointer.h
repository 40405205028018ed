#pragma once
// Pointer input: the pointer, the wheel and the keys as they reach the window, turned into
// intents for the main window: light and cut a link, hover a planet, turn and zoom the camera,
// drag the window by its frame, open and leave the menu. The in-scene controls take the raw
// pointer and keys as well. This part also draws the pointer's own sprite and the hover halo.
// Play by the keys' arrows and the pad is the keys' play's.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "app/inputview.h"
#include "app/intent.h"
#include "app/scrollband.h"
#include "engine/gui/root.h"
#include "engine/platform/event.h"
#include "engine/scene/hudsprite.h"
#include "engine/scene/sphere.h"

namespace vx {

class Tsommet;

class PointerInput {
  public:
    PointerInput(const InputView& view, IntentSink& sink) : view_(view), sink_(sink) {}

    // The in-scene controls, which take the raw pointer and keys too; the pointer's sprite (the
    // system pointer is hidden) and the hover halo it drives.
    void attach(GuiRoot& controls, HudSprite& pointerSprite, Sphere& hoverHalo);

    // --- the pointer, the wheel and the keys (client pixels, y downward) ---
    void pointerDown(PointerButton button, int x, int y);
    void pointerMove(int x, int y);
    void pointerUp(PointerButton button, int x, int y);
    void wheel(int wheelDelta);
    // Ctrl held with the key: Ctrl+Z takes a move back.
    void keyDown(int key, bool ctrl = false);
    void keyUp(int key);
    void character(std::uint32_t character);

    // The strip along the top and the borders by which the window is dragged.
    bool inFrameZone(int x, int y) const;
    // The scroll band under the point.
    ScrollBand edgeBand(int x, int y) const;

    // --- told by the main window ---
    // The view switched: no turn or scroll goes on across it.
    void viewSwitched();
    // A new board, or a new turn: no planet is hovered, and a press no longer holds.
    void forgetHoveredPlanet() { hoveredPlanet_ = nullptr; }
    void releaseButton() { buttonDown_ = false; }

    // --- every frame ---
    // The pointer's sprite follows the pointer, fades while it rests and shows the state.
    void updatePointerSprite(double dt);
    // The halo rides on the hovered planet and pulses.
    void updateHoverHalo(double dt, double time);
    // Lights again under a still pointer on every frame, as the board moves beneath it,
    // while the pointer leads the light.
    void followStillPointer();

    // --- what the others read ---
    // The pointer sprite's image for the present state.
    std::string pointerImage() const;
    bool buttonDown() const { return buttonDown_; }
    bool turning() const { return turning_; }
    ScrollBand scrollBand() const { return scrollBand_; }
    // Where the last pointer event was, in client pixels.
    int lastX() const { return lastX_; }
    int lastY() const { return lastY_; }
    const Tsommet* hoveredPlanet() const { return hoveredPlanet_; }
    const HudSprite& pointerSprite() const { return *pointerSprite_; }

    // How near a link's line the pointer lights it, in pixels: about 10, more in a larger window.
    float linkReach() const;

  private:
    // The link under the pointer, lit or put out, and the planet under it hovered.
    void lightUnder(int x, int y, bool hover);
    // The first planet in board order on the pointer's ray.
    const Tsommet* planetOnRay(const glm::vec3& start, const glm::vec3& direction) const;

    const InputView& view_;
    IntentSink& sink_;
    GuiRoot* controls_ = nullptr;
    HudSprite* pointerSprite_ = nullptr;
    Sphere* hoverHalo_ = nullptr;

    bool buttonDown_ = false;
    bool turning_ = false;
    // A right or middle press on the board pans it while held.
    bool panning_ = false;
    int lastX_ = 0, lastY_ = 0;
    ScrollBand scrollBand_ = ScrollBand::None;
    const Tsommet* hoveredPlanet_ = nullptr;
    // Where the pointer was on the screen and where the window was headed when a drag began.
    int dragPointerX_ = 0, dragPointerY_ = 0, dragLeft_ = 0, dragTop_ = 0;
    // Where the last motion event put the pointer, to tell a real move from a repeated report.
    int pointerSeenX_ = -1, pointerSeenY_ = -1;
    // The current press fell on a game view control: it neither turns nor cuts.
    bool pressOnGameControl_ = false;
    // The link lit when the current press began: the press cuts it on release.
    int pressedArete_ = -1;
    // The pointer moved since the keys last lit a link: it leads the light again.
    bool pointerLeads_ = true;
};

} // namespace vx
