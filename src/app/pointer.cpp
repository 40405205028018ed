// The pointer, the wheel and the keys: picking and cutting an edge, turning and zooming the
// camera, scrolling it from the window's edges, dragging the window by its frame, and the
// menu's share of the input.
#include <algorithm>
#include <cstdio>

#include "app/pointer.h"

#include <cmath>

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

bool PointerInput::inFrameZone(int x, int y) const {
    Bounds b = form_.frame().bounds();
    return y < topStrip || x < border || x > b.width - border || y > b.height - border;
}

ScrollBand PointerInput::edgeBand(int x, int y) const {
    Bounds b = form_.frame().bounds();
    const int c = form_.cameraRig.scrollBandWidth();
    if (topStrip < y && y < topStrip + c)
        return ScrollBand::Top;
    if (b.width - border - c < x && x < b.width - border)
        return ScrollBand::Right;
    if (b.height - menuStrip - c < y && y < b.height - menuStrip)
        return ScrollBand::Bottom;
    if (border < x && x < border + c)
        return ScrollBand::Left;
    return ScrollBand::None;
}

void PointerInput::sceneViewerMouseDown(PointerButton, int x, int y) {
    buttonDown = true;
    // A press stops any glide of the window's position.
    Bounds b = form_.frame().bounds();
    form_.windowGlide.targetLeft = b.left;
    form_.windowGlide.targetTop = b.top;
    if (form_.sound.sounds)
        form_.sound.sounds->pointerPressed(form_.inGameView);
    lastX = x;
    lastY = y;
    // A press while the result shows puts it away and brings the menu, and nothing more.
    if (form_.matchLink.resultShowing && form_.inGameView) {
        pressOnGameControl_ = false;
        form_.matchLink.endResult();
        return;
    }
    pressOnGameControl_ = form_.inGameView && form_.keyPlay.onGameControl(x, y);
    form_.world.GLBaseControl1->mouseDown(static_cast<float>(x), static_cast<float>(y));
    if (pressOnGameControl_) {
        // The control has done its work; the press is not the menu strip's nor a cut's.
    } else if (inFrameZone(x, y)) {
        form_.windowGlide.setWindowDrag(true);
    } else if (form_.inGameView && y >= b.height - menuStrip) {
        form_.setView(false);
    } else if (form_.inGameView) {
        // A press on the edge a human has selected is the first half of the cut.
        turning = !(form_.matchLink.board() && form_.matchLink.board()->board().selectedArete &&
                    form_.matchLink.currentPlayerIsHuman());
    }
    // The drag follows the pointer on the screen from here, whatever the window does meanwhile.
    form_.frame().eventPointer(dragPointerX_, dragPointerY_);
    dragLeft_ = form_.windowGlide.targetLeft;
    dragTop_ = form_.windowGlide.targetTop;
}

void PointerInput::sceneViewerMouseMove(int x, int y) {
    scrollBand = ScrollBand::None;
    // The lit link has one source at a time. The arrow keys, Return, the hint and the pad take
    // it from the pointer (KeyPlay::keysLeadSelection); the pointer takes it back only by a motion
    // event that really changes its position (more than a shake, for a hint), and picks
    // nothing before that, neither here nor on the frames as the board moves under it. Once it
    // has moved, it picks again here and on every frame under the still pointer.
    if ((x != pointerSeenX_ || y != pointerSeenY_) && !form_.keyPlay.hintHoldsAgainst(x, y))
        form_.keyPlay.keysLeadSelection = false;
    pointerSeenX_ = x;
    pointerSeenY_ = y;
    if (form_.windowGlide.windowDrag) {
        // One to one with the pointer on the screen: the window's position in the event's
        // coordinates may lag behind where it was sent, a window manager's even more.
        int px = 0, py = 0;
        form_.frame().eventPointer(px, py);
        form_.windowGlide.targetLeft = dragLeft_ + (px - dragPointerX_);
        form_.windowGlide.targetTop = dragTop_ + (py - dragPointerY_);
    } else {
        form_.world.GLBaseControl1->mouseMove(static_cast<float>(x), static_cast<float>(y));
        if (form_.inGameView) {
            scrollBand = edgeBand(x, y);
            if (turning) {
                form_.cameraRig.spinX += static_cast<float>(x - lastX);
                form_.cameraRig.spinY += static_cast<float>(y - lastY);
            } else if (form_.matchLink.board() && form_.matchLink.currentPlayerIsHuman() &&
                       !form_.keyPlay.keysLeadSelection) {
                form_.keyPlay.hintShown = false;
                Ray ray = screenToRay(*form_.cameraRig.camera, x, y);
                const TArete* before = form_.matchLink.board()->board().selectedArete;
                form_.matchLink.board()->pickArete(*form_.cameraRig.camera, glm::vec2(x, y),
                                                   ray.start, ray.direction, linkReach);
                reportSelection(before);
                hoverTest(ray.start, ray.direction);
            }
        }
    }
    // A player reaching about the zoomed view keeps the zoom.
    if (form_.inGameView && !form_.cameraRig.framingLeadsZoom(form_.now()))
        form_.cameraRig.zoomHeldUntil = form_.now() + zoomHoldSeconds;
    lastX = x;
    lastY = y;
    mousecursor->tint.a = 1;
}

void PointerInput::followStillPointer() {
    // A press holds the lit link until its release, so the link pressed is the link cut.
    if (!form_.matchLink.board() || !form_.inGameView || turning || form_.windowGlide.windowDrag ||
        buttonDown || !form_.matchLink.currentPlayerIsHuman() || form_.keyPlay.keysLeadSelection)
        return;
    int x = 0, y = 0;
    form_.windowGlide.pointerPosition(x, y);
    const Bounds b = form_.frame().bounds();
    if (x < 0 || y < 0 || x >= b.width || y >= b.height || inFrameZone(x, y) ||
        y >= b.height - menuStrip)
        return;
    // The camera moves the board under a still pointer: what it lights follows.
    Ray ray = screenToRay(*form_.cameraRig.camera, x, y);
    const TArete* before = form_.matchLink.board()->board().selectedArete;
    form_.matchLink.board()->pickArete(*form_.cameraRig.camera, glm::vec2(x, y), ray.start,
                                       ray.direction, linkReach);
    reportSelection(before);
}

void PointerInput::reportSelection(const TArete* before) const {
    const TArete* now = form_.matchLink.board()->board().selectedArete;
    if (!form_.reporter.reportingGames() || now == before)
        return;
    // The keys' picks say so, to be told from the pointer's in a report.
    if (now)
        std::printf("selected %d%s\n", now->number,
                    form_.keyPlay.keysLeadSelection ? " by the keys" : "");
    else
        std::printf("selection cleared\n");
    std::fflush(stdout);
}

void PointerInput::hoverTest(const glm::vec3& start, const glm::vec3& direction) {
    const Vec3 p = toVec3(start), d = toVec3(direction);
    for (const auto& s : form_.matchLink.board()->board().listSommets) {
        glm::vec3 centre = form_.matchLink.board()->planet(s->index).absolutePosition();
        // The halo marks it; the camera stays on the whole board.
        if (raySphereHit(p, d, toVec3(centre), s->radius)) {
            hoveredPlanet = s.get();
            return;
        }
    }
    hoveredPlanet = nullptr;
}

void PointerInput::sceneViewerMouseUp(PointerButton, int x, int y) {
    buttonDown = false;
    form_.world.GLBaseControl1->mouseUp(static_cast<float>(x), static_cast<float>(y));
    if (form_.inGameView && form_.matchLink.board() &&
        form_.matchLink.board()->board().selectedArete && form_.matchLink.currentPlayerIsHuman() &&
        !pressOnGameControl_)
        form_.matchLink.commitSelectedArete();
    pressOnGameControl_ = false;
    turning = false;
    form_.windowGlide.setWindowDrag(false);
}

void PointerInput::FormMouseWheel(int wheelDelta) {
    if (!form_.inGameView && form_.menuBridge.menu->overlayWheel(wheelDelta))
        return;
    form_.cameraRig.wheelAccum += 0.2f * static_cast<float>(wheelDelta);
    form_.cameraRig.zoomHeldUntil = form_.now() + zoomHoldSeconds;
}

void PointerInput::FormKeyDown(int key, bool ctrl) {
    // Any key while the result shows puts it away and brings the menu.
    if (form_.matchLink.resultShowing && form_.inGameView) {
        form_.matchLink.endResult();
        return;
    }
    if (form_.inGameView) {
        if (key == keys::Escape || key == keys::Tab || key == keys::Space)
            form_.setView(false);
        else if (key == keys::Left)
            form_.keyPlay.moveSelection(-1, 0);
        else if (key == keys::Right)
            form_.keyPlay.moveSelection(1, 0);
        else if (key == keys::Up)
            form_.keyPlay.moveSelection(0, -1);
        else if (key == keys::Down)
            form_.keyPlay.moveSelection(0, 1);
        else if (key == keys::Return)
            form_.keyPlay.cutLitArete();
        else if (key == keys::Backspace || (ctrl && key == 'z'))
            form_.keyPlay.takeBack();
        else if (key == 'h')
            form_.keyPlay.showHint();
        // '=' shares its key with '+' on many keyboards.
        else if (key == '+' || key == '=')
            form_.cameraRig.zoomStep(1);
        else if (key == '-')
            form_.cameraRig.zoomStep(-1);
        return;
    }
    // The help, the language list and the about box take their keys first: Escape closes
    // them before it leaves the menu.
    if (form_.menuBridge.menu->overlayKeyDown(key))
        return;
    if (key == keys::Escape) {
        if (form_.matchLink.board())
            form_.setView(true);
        else
            form_.close();
        return;
    }
    form_.world.GLBaseControl1->keyDown(key);
}

void PointerInput::FormKeyUp(int key) {
    if (!form_.inGameView)
        form_.world.GLBaseControl1->keyUp(key);
}

void PointerInput::FormKeyPress(std::uint32_t character) {
    if (!form_.inGameView)
        form_.world.GLBaseControl1->character(character);
}

void PointerInput::updatePointerSprite(double dt) {
    mousecursor->tint.a =
        static_cast<float>(approachValue(mousecursor->tint.a, 0, dt, 0.1, 0.0001));
    int x = 0, y = 0;
    form_.windowGlide.pointerPosition(x, y);
    mousecursor->position = {x + 12, y + 12, 0};
    // The arrow points up unturned and turns clockwise on the screen: it points at its band's
    // edge, the way the view moves.
    static const float turns[5] = {0, 0, 90, 180, 270};
    const int band = static_cast<int>(scrollBand);
    mousecursor->rotation.z = turns[band];
    mousecursor->material = pointerImage();
    // The arrow's tip, 17 pixels from the middle of its image, sits on the pointer: hung from
    // its corner like the other images, the right and bottom arrows would point past the
    // window's edge and be cut off by it.
    static const glm::vec2 ways[5] = {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    if (band != 0 && mousecursor->material == "mousedir") {
        const glm::vec2 middle = glm::vec2(x, y) - 17.0f * ways[band];
        mousecursor->position = {middle.x, middle.y, 0};
    }
}

void PointerInput::updateHoverHalo(double dt, double time) {
    if (!hoveredPlanet) {
        form_.world.planetsel->visible = false;
        return;
    }
    Sphere& planet = form_.matchLink.board()->planet(hoveredPlanet->index);
    approachPoint(*form_.world.planetsel, planet.absolutePosition(), dt, 15, 0.00001);
    double pulse = 2 * time - std::floor(2 * time);
    form_.world.planetsel->radius = static_cast<float>(approachValue(
        form_.world.planetsel->radius, hoveredPlanet->radius + 0.2 + 0.1 * pulse, dt, 15, 0.0001));
    form_.world.planetsel->visible =
        form_.inGameView && !hoveredPlanet->isCaptured() && form_.matchLink.currentPlayerIsHuman();
}

std::string PointerInput::pointerImage() const {
    const GrapheView* board = form_.matchLink.board();
    const bool selection = board && board->board().selectedArete && form_.inGameView;
    if (scrollBand != ScrollBand::None)
        return "mousedir";
    if (form_.windowGlide.windowDrag)
        return "mousedrag";
    if (board && turning)
        return "mouseturn";
    if (selection && form_.matchLink.currentPlayerIsHuman())
        return "mousedestroy";
    if (selection && form_.matchLink.currentPlayerIsComputer())
        return "mouseattend";
    if (buttonDown)
        return "mousesel";
    return "mouse";
}

} // namespace vx
