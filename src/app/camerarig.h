#pragma once
// The camera rig: the camera and its aim point, the player's spin, zoom and pan, the framing
// that keeps the live board in the free part of the view, the scroll from the view's edges, and
// the light that rides beside the camera.
//
// Two ways of looking at the game. The steady view (the default) holds still while a person
// aims: the camera moves only when the person moves it (a drag turns it, the wheel zooms toward
// the pointer, a right or middle drag, the edge bands and the keys pan it), and the framing of
// the live board is a short glide between turns, over before the person can aim again. The
// following view keeps framing the board all the time and lets the player's zoom hold only a
// while.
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

    // --- the steady view ---
    // Off: the following view.
    void setSteady(bool steady);
    bool steady() const { return steady_; }
    // The game view opens or closes: the steady view glides back to the person's own view, or
    // frames the board, as it opens.
    void enterGameView();
    void leaveGameView();
    // Turns the view by a drag's (dx, dy) pixels at once.
    void dragTurn(float dx, float dy);
    // Moves the view across by (dx, dy) pixels: the board under the pointer follows it.
    void pan(float dx, float dy);
    // Zooms by wheel notches toward the point of the board under the pixel; the zoom stays.
    void zoomAt(float notches, glm::vec2 pixel);
    // Frames the whole live board again with a short glide, the person's own view let go.
    void frameBoard(double now);
    // The computer is about to cut at `point`: the board is framed (or, in a view of the
    // person's own, the point brought into it) by a glide that ends before the cut.
    void showComputerCut(const glm::vec3& point, double now);
    // A link lit by the keys or a hint: brought into the view when it is outside.
    void bringIntoView(const glm::vec3& point, double now);
    // Whether a glide is under way or about to start.
    bool gliding() const { return glide_.has_value() || framePending_; }
    // The person zoomed or panned: the view is theirs until the board is framed again.
    bool ownView() const { return ownView_; }
    // The game view's camera as the player left it: the eye, the look point and whether the
    // view is the player's own. None before the game view has been seen.
    struct KeptView {
        glm::vec3 eye{0.0f}, look{0.0f};
        bool own = false;
    };
    std::optional<KeptView> keptView(bool inGameView) const;
    // A game continued in the view it was saved in: the player's own view glides back to its
    // place; a framed one is framed again.
    void restoreView(const KeptView& view, double now);
    // Whether the computer may cut at `aim` now: the link in the free part of a still view.
    bool readyForComputerCut(const glm::vec3& aim) const;

    // How deep the scroll bands reach in from the frame and the strips: 16 pixels for an
    // 800 x 600 window, 20 for 1024 x 768.
    int scrollBandWidth() const;
    // The part of the window the board is kept in: inside the frame, the strips along the top
    // and the bottom and the scroll bands, clear of the two score rings.
    FreeArea freeArea() const;
    // Pixels above the menu strip that a panel takes in the game view: the board keeps above.
    void reserveBottom(float pixels) { bottomReserve_ = pixels; }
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
    // A move of the camera from one place and aim to another over a set time, eased at both
    // ends.
    struct Glide {
        glm::vec3 fromEye{0.0f}, fromLook{0.0f}, toEye{0.0f}, toLook{0.0f};
        double start = 0, seconds = 0;
    };
    void steadyProgress(double dt, ScrollBand band, double now);
    void glideTo(const glm::vec3& eye, const glm::vec3& look, double seconds, double now);
    // Places the camera and its aim point at once.
    void place(const glm::vec3& eye, const glm::vec3& look);
    // The framing of the live board for the way the camera looks now; none without a board.
    std::optional<Framing> liveBoardFraming() const;
    // How far out the player may zoom: well beyond the whole board's framing.
    double farthestSteadyZoom() const;

    bool steady_ = true;
    bool ownView_ = false;
    // The board is to be framed the next time the game view steps.
    bool framePending_ = false;
    std::optional<Glide> glide_;
    // The person's own view as the game view closed, to come back to.
    std::optional<Glide> savedView_;
    double lastNow_ = 0;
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
    float bottomReserve_ = 0;
};

} // namespace vx
