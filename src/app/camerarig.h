#pragma once
// The camera rig: the camera and its aim point, the player's spin and zoom, the framing that
// keeps the live board in the free part of the view, the scroll from the view's edges, and the
// light that rides beside the camera.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/windowframe.h"
#include "engine/scene/camera.h"
#include "engine/scene/omnilight.h"
#include "scene/cameratarget.h"
#include "scene/framing.h"
#include "scene/grapheview.h"

namespace vx {

// The band along the view's edge under the pointer, which scrolls the view that way.
enum class ScrollBand { None, Top, Right, Bottom, Left };

class CameraRig {
  public:
    explicit CameraRig(const WindowFrame& frame) : frame_(frame) {}

    // Adds the camera under the root, aimed at `aim` until the aim point is attached.
    void buildCamera(Node& root, Node& aim);
    // The point the camera aims at from now on.
    void attachTarget(Tcameratarget& target);
    // The board shown from now on (null: none); a new board is framed afresh.
    void showBoard(const GrapheView* board);

    // The camera's per-frame step: zoom, framing in the game view, the scroll band and the spin.
    void cameraProgress(double dt, bool gameView, ScrollBand band, double now);
    // The light keeps beside the camera.
    void mainlightProgress(OmniLight& light) const;
    // The spin dies away by half a second.
    void slowSpin(double dt);
    // One zoom step: +1 closer, -1 farther.
    void zoomStep(int direction);
    void resetSpin();

    // How deep the scroll bands reach in from the frame and the strips: 16 pixels for an
    // 800 x 600 window, 20 for 1024 x 768.
    int scrollBandWidth() const;
    // The part of the window the board is kept in: inside the frame, the strips along the top
    // and the bottom and the scroll bands, clear of the two score rings.
    FreeArea freeArea() const;
    // The points of the board the camera keeps in the free area: the planets that still have
    // links and points along those links; every planet once no link is left.
    std::vector<FramedPoint> framedPoints() const;
    // Whether every point the camera keeps in view is inside the free area.
    bool boardFramed() const;
    // The camera's framing of the board takes over from the player's own zoom.
    bool framingLeadsZoom(double now) const { return now >= zoomHeldUntil; }

    Camera* camera = nullptr;
    Tcameratarget* cameraTarget = nullptr;
    float spinX = 0, spinY = 0;
    float wheelAccum = 0;
    double desiredDistance = 30;
    // Until this clock time the player's own zoom holds; after it the camera frames the board.
    double zoomHeldUntil = -1;
    // The middle of the link the computer is about to cut: it cuts once this is in view.
    glm::vec3 computerAim{0.0f};

  private:
    const WindowFrame& frame_;
    const GrapheView* board_ = nullptr;
    // The camera's framing computed on the last frame, held once the board has no link left.
    std::optional<Framing> lastFraming_;
};

} // namespace vx
