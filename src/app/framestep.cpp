// The frame clock's tick, the main window's per-frame step and the computer's timer.

#include <algorithm>

#include "app/mainform.h"
#include "engine/platform/clock.h"

namespace vx {

namespace {
// How long after its timer is armed the computer's cut waits, at most, for the view to settle.
constexpr double computerSettleSeconds = 8;
} // namespace

void TForm1::tick(double dt, double time) {
    now_ = time;
    world.scene().progress(dt, time);
    sound.hearFrom(cameraRig.camera(), dt, time);
    world.fireManager().progress(dt);
    frameStep(dt, time);
}

void TForm1::frameStep(double dt, double time) {
    if (options_.frameSleep)
        sleepMilliseconds(1);
    windowGlide.animateWindow(dt);
    cameraRig.slowSpin(dt);
    // The result of a finished game stands until the player acts (PointerInput::keyDown).
    keyPlay.applyStickSpin();
    if (GrapheView* board = matchLink.board()) {
        // A finished board behind the menu holds still, so that going back shows it as it
        // ended rather than every planet shrunk away.
        board->stepping = inGameView_ || match.gameInProgress();
        // A fifth of the way per frame, whatever the frame rate.
        glm::vec3 target = inGameView_ ? glm::vec3(1.0f) : glm::vec3(0.0001f);
        board->scale += (target - board->scale) * 0.2f;
    }
    if (!pointer.buttonDown())
        menuBridge.unpressButtons();
    menuBridge.placeMenu(dt);
    placeGameControls();
    tutorial.frameStep();
    cameraRig.reserveBottom(tutorial.panelReserve());
    replay.frameStep(time);
    pointer.updatePointerSprite(dt);
    pointer.followStillPointer();
    if (matchLink.board())
        pointer.updateHoverHalo(dt, time);
    updateBoardMarks();
    menuBridge.menu().frameRateLabel->visible = view_.debugMode;
    menuBridge.menu().updateResetVisibility();
    menuBridge.updateScorePanel();
    menuBridge.placeVolumeBar();
    reporter.startNextGameWhenDue();
    online.poll();
    judgeViewMotion(dt);
    if (options_.report) {
        reporter.reportMenuState();
        reporter.reportAimPoints();
    }
}

void TForm1::updateBoardMarks() {
    BoardMarks::Frame marks;
    marks.gameView = inGameView_;
    marks.mover = match.currentSeat();
    marks.preview = match.gameInProgress();
    marks.atPointer = match.personToMove() && !lightLead_.keysLead;
    int x = 0, y = 0;
    windowGlide.pointerPosition(x, y);
    marks.pointer = glm::vec2(static_cast<float>(x), static_cast<float>(y));
    boardMarks.update(cameraRig.camera(), cameraRig.freeArea(), marks);
}

void TForm1::judgeViewMotion(double dt) {
    const Bounds b = frame_.bounds();
    const GrapheView* board = matchLink.board();
    // The board shrinks into the menu by a fifth of the gap a frame; a thousandth is too
    // small to see.
    const glm::vec3 boardTarget = inGameView_ ? glm::vec3(1.0f) : glm::vec3(0.0001f);
    const bool boardSettled = !board || glm::length(board->scale - boardTarget) < 0.001f;
    // The camera may creep towards its place for a long while: at under a third of a unit a
    // second, a tenth of a second's step moves nothing on screen by a whole pixel.
    const glm::vec3 eye = cameraRig.camera().absolutePosition(),
                    look = cameraRig.camera().lookPoint();
    const float creep = 0.3f * static_cast<float>(dt);
    const bool cameraStill =
        glm::length(eye - lastEye_) <= creep && glm::length(look - lastLook_) <= creep;
    lastEye_ = eye;
    lastLook_ = look;
    // The pointer's sprite was just put where the pointer is.
    const bool pointerStill = pointer.pointerSprite().position == lastPointerSprite_;
    lastPointerSprite_ = pointer.pointerSprite().position;
    viewMoving_ = inGameView_ || timers.computerArmed() || reporter.nextGameDue() ||
                  !windowGlide.atTarget() || windowGlide.windowDrag() || pointer.buttonDown() ||
                  pointer.turning() || pointer.scrollBand() != ScrollBand::None ||
                  !boardSettled || !cameraStill || !pointerStill ||
                  !menuBridge.menu().menuAtRest(b.width, b.height, inGameView_);
}

void TForm1::computerTimerFired() {
    const GrapheView* board = matchLink.board();
    if (!board || !inGameView_ || match.plannedCut() < 0 || !match.computerToMove())
        return;
    const Camera& camera = cameraRig.camera();
    const glm::vec3 aim = cameraRig.computerAim();
    bool settled = false;
    if (cameraRig.steady()) {
        // The steady view glides to show the cut before it is made, and holds still after.
        settled = cameraRig.readyForComputerCut(aim);
    } else {
        // A point behind the camera is out of sight even where its mirror image falls.
        if (!camera.inFront(aim))
            return;
        glm::vec3 p = camera.project(aim);
        if (!windowGlide.isOnScreen(p.x, p.y))
            return;
        // The person sees the cut: the link in the free part of the view and, unless their own
        // zoom holds the view, the whole live board framed.
        settled = cameraRig.freeArea().contains(glm::vec2(p)) &&
                  (!cameraRig.framingLeadsZoom(now_) || cameraRig.boardFramed());
    }
    // A view that cannot settle holds the game up only for a while.
    if (!settled && now_ - timers.computerArmedAt() < computerSettleSeconds)
        return;
    timers.armComputer(false, now_);
    cutArete(match.plannedCut(), LightSource::computer);
}

void TForm1::placeGameControls() {
    // The controls sit on the ends of the menu's strip, which keeps the menu's width in a
    // wider window.
    const Bounds b = frame_.bounds();
    float stripLeft = 0, stripRight = static_cast<float>(b.width);
    const MenuForm& menu = menuBridge.menu();
    if (menu.menuWindow) {
        stripLeft = std::max(stripLeft, menu.menuWindow->left());
        stripRight = std::min(stripRight, menu.menuWindow->left() + menu.menuWindow->rect.width);
    }
    keyPlay.placeGameControls(stripLeft, stripRight);
}

} // namespace vx
