#pragma once
// The camera rig: the camera and its aim point, the player's spin and zoom, the framing that
// keeps the live board in the free part of the view, the scroll from the view's edges, and the
// light that rides beside the camera.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "app/scrollband.h"
#include "engine/platform/windowframe.h"
#include "engine/scene/camera.h"
#include "engine/scene/omnilight.h"
#include "scene/cameratarget.h"
#include "scene/framing.h"
#include "scene/grapheview.h"

namespace vx {

class CameraRig {
  public:
    explicit CameraRig(const WindowFrame& frame) : frame_(frame) {}

    // Adds the camera under the root, aimed at `aim` until the aim point is attached.
    void buildCamera(Node& root, Node& aim);
    // The point the camera aims at from now on.
    void attachTarget(CameraTarget& target);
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
    // A new game's camera flies in from afar.
    void placeForNewGame();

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
    bool framingLeadsZoom(double now) const { return now >= zoomHeldUntil_; }

    // --- the player's turn and zoom, and the aim ---
    // A drag turns the view by (dx, dy) pixels' worth; the right stick sets the turn.
    void addSpin(float dx, float dy);
    void setStickSpin(float x, float y);
    // Wheel notches zoom over the next frames; the player's zoom then holds a while.
    void wheelZoom(float notches, double now);
    // A player reaching about the zoomed view keeps the zoom.
    void holdZoom(double now);
    // The point the camera turns to.
    void aimAt(const glm::vec3& point);
    // The middle of the link the computer is about to cut: it cuts once this is in view.
    void setComputerAim(const glm::vec3& point) { computerAim_ = point; }
    void setDesiredDistance(double distance) { desiredDistance_ = distance; }

    Camera& camera() const { return *camera_; }
    CameraTarget& target() const { return *cameraTarget_; }
    float spinX() const { return spinX_; }
    float spinY() const { return spinY_; }
    float wheelAccum() const { return wheelAccum_; }
    double desiredDistance() const { return desiredDistance_; }
    double zoomHeldUntil() const { return zoomHeldUntil_; }
    const glm::vec3& computerAim() const { return computerAim_; }

  private:
    Camera* camera_ = nullptr;
    CameraTarget* cameraTarget_ = nullptr;
    float spinX_ = 0, spinY_ = 0;
    float wheelAccum_ = 0;
    double desiredDistance_ = 30;
    // Until this clock time the player's own zoom holds; after it the camera frames the board.
    double zoomHeldUntil_ = -1;
    glm::vec3 computerAim_{0.0f};
    const WindowFrame& frame_;
    const GrapheView* board_ = nullptr;
    // The camera's framing computed on the last frame, held once the board has no link left.
    std::optional<Framing> lastFraming_;
};

} // namespace vx
