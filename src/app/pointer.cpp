// The pointer, the wheel and the keys: picking and cutting an edge, turning and zooming the
// camera, scrolling it from the window's edges, dragging the window by its frame, and the
// menu's share of the input.
#include <algorithm>
#include <cstdio>

#include "app/mainform.h"
#include "core/utils.h"
#include "scene/motion.h"
#include "scene/vecconvert.h"

namespace vx {

namespace {
// The height of the strip along the top by which the window is dragged, the width of the
// borders, and the height of the menu strip along the bottom.
constexpr int topStrip = 58;
constexpr int border = 8;
constexpr int menuStrip = 36;
// How near a link's line the pointer lights it, in pixels.
constexpr float linkReach = 8;
// How long the player's own zoom holds after the last wheel turn or pointer move.
constexpr double zoomHoldSeconds = 3;
} // namespace

void TForm1::handleEvent(const Event& e) {
    switch (e.type) {
    case EventType::Quit: close(); break;
    case EventType::PointerDown: sceneViewerMouseDown(e.button, e.x, e.y); break;
    case EventType::PointerMove: sceneViewerMouseMove(e.x, e.y); break;
    case EventType::PointerUp: sceneViewerMouseUp(e.button, e.x, e.y); break;
    case EventType::Wheel: FormMouseWheel(e.wheelDelta); break;
    case EventType::KeyDown: FormKeyDown(e.key, e.ctrl); break;
    case EventType::PadConnected: padConnected(); break;
    case EventType::PadButtonDown: padButtonDown(e.padButton); break;
    case EventType::PadAxis: padAxis(e.padAxis, e.axisValue); break;
    case EventType::KeyUp: FormKeyUp(e.key); break;
    case EventType::Character: FormKeyPress(e.character); break;
    default: break;
    }
}

bool TForm1::inFrameZone(int x, int y) const {
    Bounds b = frame_.bounds();
    return y < topStrip || x < border || x > b.width - border || y > b.height - border;
}

ScrollBand TForm1::edgeBand(int x, int y) const {
    Bounds b = frame_.bounds();
    const int c = cameraRig.scrollBandWidth();
    if (topStrip < y && y < topStrip + c) return ScrollBand::Top;
    if (b.width - border - c < x && x < b.width - border) return ScrollBand::Right;
    if (b.height - menuStrip - c < y && y < b.height - menuStrip) return ScrollBand::Bottom;
    if (border < x && x < border + c) return ScrollBand::Left;
    return ScrollBand::None;
}

void TForm1::sceneViewerMouseDown(PointerButton, int x, int y) {
    buttonDown = true;
    // A press stops any glide of the window's position.
    Bounds b = frame_.bounds();
    targetLeft = b.left;
    targetTop = b.top;
    if (sounds) sounds->pointerPressed(inGameView);
    lastX = x;
    lastY = y;
    // A press while the result shows puts it away and brings the menu, and nothing more.
    if (resultShowing && inGameView) {
        pressOnGameControl_ = false;
        endResult();
        return;
    }
    pressOnGameControl_ = inGameView && onGameControl(x, y);
    world.GLBaseControl1->mouseDown(static_cast<float>(x), static_cast<float>(y));
    if (pressOnGameControl_) {
        // The control has done its work; the press is not the menu strip's nor a cut's.
    } else if (inFrameZone(x, y)) {
        setWindowDrag(true);
    } else if (inGameView && y >= b.height - menuStrip) {
        setView(false);
    } else if (inGameView) {
        // A press on the edge a human has selected is the first half of the cut.
        turning = !(boardView_ && boardView_->board().selectedArete && currentPlayerIsHuman());
    }
    // The drag follows the pointer on the screen from here, whatever the window does meanwhile.
    frame_.eventPointer(dragPointerX_, dragPointerY_);
    dragLeft_ = targetLeft;
    dragTop_ = targetTop;
}

void TForm1::sceneViewerMouseMove(int x, int y) {
    scrollBand = ScrollBand::None;
    // The lit link has one source at a time. The arrow keys, Return, the hint and the pad take
    // it from the pointer (keysLeadSelection_); the pointer takes it back only by a motion
    // event that really changes its position (more than a shake, for a hint), and picks
    // nothing before that, neither here nor on the frames as the board moves under it. Once it
    // has moved, it picks again here and on every frame under the still pointer.
    if ((x != pointerSeenX_ || y != pointerSeenY_) && !hintHoldsAgainst(x, y))
        keysLeadSelection_ = false;
    pointerSeenX_ = x;
    pointerSeenY_ = y;
    if (windowDrag) {
        // One to one with the pointer on the screen: the window's position in the event's
        // coordinates may lag behind where it was sent, a window manager's even more.
        int px = 0, py = 0;
        frame_.eventPointer(px, py);
        targetLeft = dragLeft_ + (px - dragPointerX_);
        targetTop = dragTop_ + (py - dragPointerY_);
    } else {
        world.GLBaseControl1->mouseMove(static_cast<float>(x), static_cast<float>(y));
        if (inGameView) {
            scrollBand = edgeBand(x, y);
            if (turning) {
                cameraRig.spinX += static_cast<float>(x - lastX);
                cameraRig.spinY += static_cast<float>(y - lastY);
            } else if (boardView_ && currentPlayerIsHuman() && !keysLeadSelection_) {
                hintShown_ = false;
                Ray ray = screenToRay(*cameraRig.camera, x, y);
                const TArete* before = boardView_->board().selectedArete;
                boardView_->pickArete(*cameraRig.camera, glm::vec2(x, y), ray.start, ray.direction,
                                      linkReach);
                reportSelection(before);
                hoverTest(ray.start, ray.direction);
            }
        }
    }
    // A player reaching about the zoomed view keeps the zoom.
    if (inGameView && !cameraRig.framingLeadsZoom(now_)) cameraRig.zoomHeldUntil = now_ + zoomHoldSeconds;
    lastX = x;
    lastY = y;
    mousecursor->tint.a = 1;
}

void TForm1::followStillPointer() {
    // A press holds the lit link until its release, so the link pressed is the link cut.
    if (!boardView_ || !inGameView || turning || windowDrag || buttonDown ||
        !currentPlayerIsHuman() || keysLeadSelection_)
        return;
    int x = 0, y = 0;
    pointerPosition(x, y);
    const Bounds b = frame_.bounds();
    if (x < 0 || y < 0 || x >= b.width || y >= b.height || inFrameZone(x, y) ||
        y >= b.height - menuStrip)
        return;
    // The camera moves the board under a still pointer: what it lights follows.
    Ray ray = screenToRay(*cameraRig.camera, x, y);
    const TArete* before = boardView_->board().selectedArete;
    boardView_->pickArete(*cameraRig.camera, glm::vec2(x, y), ray.start, ray.direction, linkReach);
    reportSelection(before);
}

void TForm1::reportSelection(const TArete* before) const {
    const TArete* now = boardView_->board().selectedArete;
    if (!reportingGames() || now == before) return;
    // The keys' picks say so, to be told from the pointer's in a report.
    if (now)
        std::printf("selected %d%s\n", now->number, keysLeadSelection_ ? " by the keys" : "");
    else
        std::printf("selection cleared\n");
    std::fflush(stdout);
}

void TForm1::hoverTest(const glm::vec3& start, const glm::vec3& direction) {
    const Vec3 p = toVec3(start), d = toVec3(direction);
    for (const auto& s : boardView_->board().listSommets) {
        glm::vec3 centre = boardView_->planet(s->index).absolutePosition();
        // The halo marks it; the camera stays on the whole board.
        if (raySphereHit(p, d, toVec3(centre), s->radius)) {
            hoveredPlanet = s.get();
            return;
        }
    }
    hoveredPlanet = nullptr;
}

void TForm1::sceneViewerMouseUp(PointerButton, int x, int y) {
    buttonDown = false;
    world.GLBaseControl1->mouseUp(static_cast<float>(x), static_cast<float>(y));
    if (inGameView && boardView_ && boardView_->board().selectedArete && currentPlayerIsHuman() &&
        !pressOnGameControl_)
        commitSelectedArete();
    pressOnGameControl_ = false;
    turning = false;
    setWindowDrag(false);
}

void TForm1::FormMouseWheel(int wheelDelta) {
    if (!inGameView && menu->overlayWheel(wheelDelta)) return;
    cameraRig.wheelAccum += 0.2f * static_cast<float>(wheelDelta);
    cameraRig.zoomHeldUntil = now_ + zoomHoldSeconds;
}

void TForm1::FormKeyDown(int key, bool ctrl) {
    // Any key while the result shows puts it away and brings the menu.
    if (resultShowing && inGameView) {
        endResult();
        return;
    }
    if (inGameView) {
        if (key == keys::Escape || key == keys::Tab || key == keys::Space) setView(false);
        else if (key == keys::Left) moveSelection(-1, 0);
        else if (key == keys::Right) moveSelection(1, 0);
        else if (key == keys::Up) moveSelection(0, -1);
        else if (key == keys::Down) moveSelection(0, 1);
        else if (key == keys::Return) cutLitArete();
        else if (key == keys::Backspace || (ctrl && key == 'z')) takeBack();
        else if (key == 'h') showHint();
        // '=' shares its key with '+' on many keyboards.
        else if (key == '+' || key == '=') cameraRig.zoomStep(1);
        else if (key == '-') cameraRig.zoomStep(-1);
        return;
    }
    // The help, the language list and the about box take their keys first: Escape closes
    // them before it leaves the menu.
    if (menu->overlayKeyDown(key)) return;
    if (key == keys::Escape) {
        if (boardView_)
            setView(true);
        else
            close();
        return;
    }
    world.GLBaseControl1->keyDown(key);
}

void TForm1::FormKeyUp(int key) {
    if (!inGameView) world.GLBaseControl1->keyUp(key);
}

void TForm1::FormKeyPress(std::uint32_t character) {
    if (!inGameView) world.GLBaseControl1->character(character);
}

} // namespace vx
