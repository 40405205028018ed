// The frame clock's tick and the main window's per-frame step.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/mainform.h"
#include "core/utils.h"
#include "engine/platform/clock.h"
#include "scene/motion.h"
#include "scene/vecconvert.h"

namespace vx {

namespace {
// How long the result of a game stands in the scene before the menu comes, in seconds.
constexpr double resultSeconds = 3;
} // namespace

void TForm1::tick(double dt, double time) {
    now_ = time;
    world.scene.progress(dt, time);
    if (audio) {
        // The camera is the listener.
        glm::vec3 eye = cameraRig.camera->absolutePosition(),
                  facing = cameraRig.camera->lookPoint() - eye;
        facing = glm::length(facing) > 1e-6f ? glm::normalize(facing)
                                             : cameraRig.camera->absoluteDirection();
        listener_ = movedListener(listener_, eye, facing, cameraRig.camera->absoluteUp(), dt);
        audio->manager().setListener(listener_);
        audio->frameTick(time);
    }
    world.fireManager.progress(dt);
    frameStep(dt, time);
}

void TForm1::frameStep(double dt, double time) {
    if (options_.frameSleep)
        sleepMilliseconds(1);
    animateWindow(dt);
    cameraRig.slowSpin(dt);
    // The result stands for a moment, then the menu comes.
    if (resultShowing && inGameView && now_ - resultShownAt >= resultSeconds) endResult();
    keyPlay.applyStickSpin();
    if (boardView_) {
        // A finished board behind the menu holds still, so that going back shows it as it
        // ended rather than every planet shrunk away.
        boardView_->stepping = inGameView || match.gameInProgress();
        // A fifth of the way per frame, whatever the frame rate.
        glm::vec3 target = inGameView ? glm::vec3(1.0f) : glm::vec3(0.0001f);
        boardView_->scale += (target - boardView_->scale) * 0.2f;
    }
    if (!pointer.buttonDown)
        unpressButtons();
    placeMenu(dt);
    menuLink_->pollDocumentOpeners();
    keyPlay.placeGameControls();
    pointer.updatePointerSprite(dt);
    pointer.followStillPointer();
    if (boardView_)
        pointer.updateHoverHalo(dt, time);
    FPSdisplay->visible = debugMode;
    menu->updateResetVisibility();
    updateScorePanel();
    placeVolumeBar();
    startNextGameWhenDue();
    judgeViewMotion(dt);
    if (options_.report)
        reportMenuState();
}

void TForm1::judgeViewMotion(double dt) {
    const Bounds b = frame_.bounds();
    const bool windowAtRest = b.left == targetLeft && b.top == targetTop &&
                              b.width == targetWidth && b.height == targetHeight;
    // The board shrinks into the menu by a fifth of the gap a frame; a thousandth is too
    // small to see.
    const glm::vec3 boardTarget = inGameView ? glm::vec3(1.0f) : glm::vec3(0.0001f);
    const bool boardSettled = !boardView_ || glm::length(boardView_->scale - boardTarget) < 0.001f;
    // The camera may creep towards its place for a long while: at under a third of a unit a
    // second, a tenth of a second's step moves nothing on screen by a whole pixel.
    const glm::vec3 eye = cameraRig.camera->absolutePosition(),
                    look = cameraRig.camera->lookPoint();
    const float creep = 0.3f * static_cast<float>(dt);
    const bool cameraStill =
        glm::length(eye - lastEye_) <= creep && glm::length(look - lastLook_) <= creep;
    lastEye_ = eye;
    lastLook_ = look;
    // The pointer's sprite was just put where the pointer is.
    const bool pointerStill = pointer.mousecursor->position == lastPointerSprite_;
    lastPointerSprite_ = pointer.mousecursor->position;
    viewMoving_ = inGameView || IAtimer.enabled() || nextGameAt_ >= 0 || !windowAtRest ||
                  windowDrag || pointer.buttonDown || pointer.turning ||
                  pointer.scrollBand != ScrollBand::None || !boardSettled || !cameraStill ||
                  !pointerStill || !menu->menuAtRest(b.width, b.height, inGameView);
}

namespace {

// One of the window's four numbers a step closer to its target. Rounding alone would stall
// the glide once the step is under half a pixel (ten pixels short at 60 frames per second),
// so every frame moves at least one pixel.
int glide(int current, int target, double dt) {
    if (current == target)
        return current;
    if (std::abs(current - target) < 2)
        return target;
    int next = static_cast<int>(std::nearbyint(approachValue(current, target, dt, 3, 0.0001)));
    if (next == current)
        next += target > current ? 1 : -1;
    return next;
}

} // namespace

void TForm1::animateWindow(double dt) {
    Bounds b = frame_.bounds();
    b.width = glide(b.width, targetWidth, dt);
    b.height = glide(b.height, targetHeight, dt);
    b.left = glide(b.left, targetLeft, dt);
    b.top = glide(b.top, targetTop, dt);
    frame_.setBounds(b);
    // Keep it on the screen; a window wider than the screen ends with its left edge negative.
    if (b.top < 0) {
        b.top = targetTop = 0;
    }
    if (b.left < 0) {
        b.left = targetLeft = 0;
    }
    if (b.left + b.width > frame_.screenWidth()) {
        b.left = targetLeft = frame_.screenWidth() - b.width;
    }
    if (b.top + b.height > frame_.screenHeight()) {
        b.top = targetTop = frame_.screenHeight() - b.height;
    }
    frame_.setBounds(b);
    frame_.setStayOnTop(targetHeight == frame_.screenHeight());
}

void TForm1::FPSTimerTimer() {
    double elapsed = now_ - lastFpsTime_;
    double fps = elapsed > 0 ? framesSinceFpsTick_ / elapsed : 0;
    char text[64];
    std::snprintf(text, sizeof text, "FPS: %.2f", fps);
    FPSdisplay->caption = text;
    framesSinceFpsTick_ = 0;
    lastFpsTime_ = now_;
}

} // namespace vx
