// The pointer, the wheel and the keys: lighting and cutting a link, turning and zooming the
// camera, scrolling it from the window's edges, dragging the window by its frame, and the
// menu's share of the input, each sent on as an intent.
#include "app/pointer.h"

#include <algorithm>
#include <cmath>

#include "core/utils.h"
#include "menu/framesizes.h"
#include "scene/grapheview.h"
#include "scene/motion.h"
#include "scene/vecconvert.h"

namespace vx {

namespace {
// How near a link's line the pointer lights it, in pixels of an 800 x 600 window; a larger
// window reaches as much farther.
constexpr float kLinkReach = 10;
// A key press pans the view by this many pixels.
constexpr float kKeyPanPixels = 60;
} // namespace

float PointerInput::linkReach() const {
    const Bounds b = view_.window().bounds();
    return kLinkReach * static_cast<float>(std::max(std::max(b.width, b.height), 800)) / 800.0f;
}

void PointerInput::attach(GuiRoot& controls, HudSprite& pointerSprite, Sphere& hoverHalo) {
    controls_ = &controls;
    pointerSprite_ = &pointerSprite;
    hoverHalo_ = &hoverHalo;
}

bool PointerInput::inFrameZone(int x, int y) const {
    const Bounds b = view_.window().bounds();
    return y < kTopStripHeight || x < kBorderWidth || x > b.width - kBorderWidth ||
           y > b.height - kBorderWidth;
}

ScrollBand PointerInput::edgeBand(int x, int y) const {
    const Bounds b = view_.window().bounds();
    const int c = view_.scrollBandWidth();
    if (kTopStripHeight < y && y < kTopStripHeight + c)
        return ScrollBand::Top;
    if (b.width - kBorderWidth - c < x && x < b.width - kBorderWidth)
        return ScrollBand::Right;
    if (b.height - kMenuStripHeight - c < y && y < b.height - kMenuStripHeight)
        return ScrollBand::Bottom;
    if (kBorderWidth < x && x < kBorderWidth + c)
        return ScrollBand::Left;
    return ScrollBand::None;
}

void PointerInput::viewSwitched() {
    if (!view_.inGameView())
        scrollBand_ = ScrollBand::None;
    turning_ = false;
}

void PointerInput::pointerDown(PointerButton button, int x, int y) {
    buttonDown_ = true;
    pressedArete_ = -1;
    // A press stops any glide of the window's position.
    sink_.apply(Intent{IntentKind::holdWindow});
    sink_.apply(Intent{IntentKind::pointerPressed});
    lastX_ = x;
    lastY_ = y;
    const bool gameView = view_.inGameView();
    // A press while the result shows puts it away and brings the menu, and nothing more.
    if (view_.resultShowing() && gameView) {
        pressOnGameControl_ = false;
        sink_.apply(Intent{IntentKind::endResult});
        return;
    }
    const bool onBoard = gameView && !inFrameZone(x, y) &&
                         y < view_.window().bounds().height - kMenuStripHeight &&
                         !view_.onGameControl(x, y);
    // The right and the middle button pan the board.
    if (button == PointerButton::Right || button == PointerButton::Middle) {
        pressOnGameControl_ = false;
        panning_ = onBoard;
        return;
    }
    pressOnGameControl_ = gameView && view_.onGameControl(x, y);
    controls_->mouseDown(static_cast<float>(x), static_cast<float>(y));
    if (pressOnGameControl_) {
        // The control has done its work; the press is not the menu strip's nor a cut's.
    } else if (inFrameZone(x, y)) {
        sink_.apply(Intent{IntentKind::startWindowDrag});
    } else if (gameView && y >= view_.window().bounds().height - kMenuStripHeight) {
        sink_.apply(Intent{IntentKind::showMenu});
    } else if (gameView) {
        // A press on a link a person may cut is the first half of the cut: the link under the
        // pointer now, whatever the keys or a hint lit, is the one its release cuts. A press
        // anywhere else turns the view and cuts nothing.
        const GrapheView* board = view_.boardView();
        const TArete* link = nullptr;
        if (board && view_.personToMove())
            link = board->linkUnder(view_.camera(), glm::vec2(x, y), linkReach(),
                                    board->board().selectedArete);
        if (link) {
            pressedArete_ = link->number;
            sink_.apply(Intent::light(link->number, LightSource::pointer));
        }
        sink_.apply(Intent::onLink(IntentKind::pressOnLink, link ? link->number : -1));
        turning_ = link == nullptr;
    }
    // The drag follows the pointer on the screen from here, whatever the window does meanwhile.
    view_.window().eventPointer(dragPointerX_, dragPointerY_);
    dragLeft_ = view_.windowTargetLeft();
    dragTop_ = view_.windowTargetTop();
}

void PointerInput::pointerMove(int x, int y) {
    scrollBand_ = ScrollBand::None;
    // The lit link has one source at a time. The arrow keys, Return, the hint and the pad take
    // it from the pointer; the pointer takes it back only by a motion event that really changes
    // its position (more than a shake, for a hint), and lights nothing before that, neither
    // here nor on the frames as the board moves under it. Once it has moved, it lights again
    // here and on every frame under the still pointer.
    if ((x != pointerSeenX_ || y != pointerSeenY_) && !view_.hintHoldsAgainst(x, y) &&
        view_.keysLeadLight())
        sink_.apply(Intent{IntentKind::pointerLeadsLight});
    pointerSeenX_ = x;
    pointerSeenY_ = y;
    if (view_.windowDragging()) {
        // One to one with the pointer on the screen: the window's position in the event's
        // coordinates may lag behind where it was sent, a window manager's even more.
        int px = 0, py = 0;
        view_.window().eventPointer(px, py);
        sink_.apply(Intent::windowAt(dragLeft_ + (px - dragPointerX_), dragTop_ + (py - dragPointerY_)));
    } else {
        controls_->mouseMove(static_cast<float>(x), static_cast<float>(y));
        if (view_.inGameView()) {
            scrollBand_ = edgeBand(x, y);
            if (panning_)
                sink_.apply(Intent::turn(IntentKind::pan, static_cast<float>(x - lastX_),
                                         static_cast<float>(y - lastY_)));
            else if (turning_)
                sink_.apply(Intent::turn(IntentKind::spin, static_cast<float>(x - lastX_),
                                         static_cast<float>(y - lastY_)));
            else if (view_.boardView() && view_.personToMove() && !view_.keysLeadLight())
                lightUnder(x, y, true);
        }
    }
    // A player reaching about the zoomed view keeps the zoom.
    if (view_.inGameView() && !view_.framingLeadsZoom())
        sink_.apply(Intent{IntentKind::holdZoom});
    lastX_ = x;
    lastY_ = y;
    pointerSprite_->tint.a = 1;
}

void PointerInput::lightUnder(int x, int y, bool hover) {
    const GrapheView& board = *view_.boardView();
    const TArete* link =
        board.linkUnder(view_.camera(), glm::vec2(x, y), linkReach(), board.board().selectedArete);
    sink_.apply(Intent::light(link ? link->number : kClearLight, LightSource::pointer));
    if (hover) {
        const Ray ray = screenToRay(view_.camera(), x, y);
        hoveredPlanet_ = planetOnRay(ray.start, ray.direction);
    }
}

void PointerInput::followStillPointer() {
    // A press holds the lit link until its release, so the link pressed is the link cut.
    if (!view_.boardView() || !view_.inGameView() || turning_ || view_.windowDragging() ||
        buttonDown_ || !view_.personToMove() || view_.keysLeadLight())
        return;
    int x = 0, y = 0;
    view_.pointerInWindow(x, y);
    const Bounds b = view_.window().bounds();
    if (x < 0 || y < 0 || x >= b.width || y >= b.height || inFrameZone(x, y) ||
        y >= b.height - kMenuStripHeight)
        return;
    // The camera moves the board under a still pointer: what it lights follows.
    lightUnder(x, y, false);
}

const Tsommet* PointerInput::planetOnRay(const glm::vec3& start,
                                         const glm::vec3& direction) const {
    const Vec3 p = toVec3(start), d = toVec3(direction);
    const GrapheView& board = *view_.boardView();
    for (const auto& s : board.board().listSommets) {
        const glm::vec3 centre = board.planet(s->index).absolutePosition();
        // The halo marks it; the camera stays on the whole board.
        if (raySphereHit(p, d, toVec3(centre), s->radius))
            return s.get();
    }
    return nullptr;
}

void PointerInput::pointerUp(PointerButton button, int x, int y) {
    buttonDown_ = false;
    if (button == PointerButton::Right || button == PointerButton::Middle) {
        panning_ = false;
        return;
    }
    controls_->mouseUp(static_cast<float>(x), static_cast<float>(y));
    const GrapheView* board = view_.boardView();
    // The link pressed is cut when the release is still within its reach.
    if (pressedArete_ >= 0 && view_.inGameView() && board && view_.personToMove() &&
        !pressOnGameControl_) {
        const TArete& link = board->board().arete(pressedArete_);
        if (!link.removed &&
            board->reachOf(view_.camera(), glm::vec2(x, y), link).pixels <= linkReach())
            sink_.apply(Intent::cut(pressedArete_, LightSource::pointer));
    }
    pressedArete_ = -1;
    pressOnGameControl_ = false;
    turning_ = false;
    panning_ = false;
    sink_.apply(Intent{IntentKind::endWindowDrag});
}

void PointerInput::wheel(int wheelDelta) {
    // The menu's help and lists scroll first; what they leave zooms.
    const IntentKind kind = view_.inGameView() ? IntentKind::wheelZoom : IntentKind::menuWheel;
    Intent zoom = Intent::zoom(kind, static_cast<float>(wheelDelta));
    // Toward the point under the pointer.
    zoom.x = lastX_;
    zoom.y = lastY_;
    sink_.apply(zoom);
}

void PointerInput::keyDown(int key, bool ctrl) {
    // Any key while the result shows puts it away and brings the menu.
    if (view_.resultShowing() && view_.inGameView()) {
        sink_.apply(Intent{IntentKind::endResult});
        return;
    }
    if (!view_.inGameView()) {
        sink_.apply(Intent::key(IntentKind::menuKey, key));
        return;
    }
    if (key == keys::Escape || key == keys::Tab || key == keys::Space)
        sink_.apply(Intent{IntentKind::showMenu});
    else if (key == keys::Left)
        sink_.apply(Intent::turn(IntentKind::moveLight, -1, 0));
    else if (key == keys::Right)
        sink_.apply(Intent::turn(IntentKind::moveLight, 1, 0));
    else if (key == keys::Up)
        sink_.apply(Intent::turn(IntentKind::moveLight, 0, -1));
    else if (key == keys::Down)
        sink_.apply(Intent::turn(IntentKind::moveLight, 0, 1));
    else if (key == keys::Return)
        sink_.apply(Intent{IntentKind::cutLitArete});
    else if (key == keys::Backspace || (ctrl && key == 'z'))
        sink_.apply(Intent{IntentKind::takeBack});
    else if (key == 'h')
        sink_.apply(Intent{IntentKind::hint});
    // '=' shares its key with '+' on many keyboards.
    else if (key == '+' || key == '=')
        sink_.apply(Intent::zoom(IntentKind::keyZoom, 1));
    else if (key == '-')
        sink_.apply(Intent::zoom(IntentKind::keyZoom, -1));
    else if (key == keys::PageUp)
        sink_.apply(Intent::zoom(IntentKind::keyZoom, 1));
    else if (key == keys::PageDown)
        sink_.apply(Intent::zoom(IntentKind::keyZoom, -1));
    else if (key == keys::Home)
        sink_.apply(Intent{IntentKind::frameBoard});
    // W, A, S and D pan the view, as the board would move under a drag that way.
    else if (key == 'a')
        sink_.apply(Intent::turn(IntentKind::pan, kKeyPanPixels, 0));
    else if (key == 'd')
        sink_.apply(Intent::turn(IntentKind::pan, -kKeyPanPixels, 0));
    else if (key == 'w')
        sink_.apply(Intent::turn(IntentKind::pan, 0, kKeyPanPixels));
    else if (key == 's')
        sink_.apply(Intent::turn(IntentKind::pan, 0, -kKeyPanPixels));
}

void PointerInput::keyUp(int key) {
    if (!view_.inGameView())
        controls_->keyUp(key);
}

void PointerInput::character(std::uint32_t c) {
    if (!view_.inGameView())
        controls_->character(c);
}

void PointerInput::updatePointerSprite(double dt) {
    HudSprite& sprite = *pointerSprite_;
    sprite.tint.a = static_cast<float>(approachValue(sprite.tint.a, 0, dt, 0.1, 0.0001));
    int x = 0, y = 0;
    view_.pointerInWindow(x, y);
    sprite.position = {x + 12, y + 12, 0};
    // The arrow points up unturned and turns clockwise on the screen: it points at its band's
    // edge, the way the view moves.
    static const float turns[5] = {0, 0, 90, 180, 270};
    const int band = static_cast<int>(scrollBand_);
    sprite.rotation.z = turns[band];
    sprite.material = pointerImage();
    // The arrow's tip, 17 pixels from the middle of its image, sits on the pointer: hung from
    // its corner like the other images, the right and bottom arrows would point past the
    // window's edge and be cut off by it.
    static const glm::vec2 ways[5] = {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    if (band != 0 && sprite.material == "mousedir") {
        const glm::vec2 middle = glm::vec2(x, y) - 17.0f * ways[band];
        sprite.position = {middle.x, middle.y, 0};
    }
}

void PointerInput::updateHoverHalo(double dt, double time) {
    const GrapheView* board = view_.boardView();
    if (!hoveredPlanet_ || !board) {
        hoverHalo_->visible = false;
        return;
    }
    const Sphere& planet = board->planet(hoveredPlanet_->index);
    approachPoint(*hoverHalo_, planet.absolutePosition(), dt, 15, 0.00001);
    const double pulse = 2 * time - std::floor(2 * time);
    hoverHalo_->radius = static_cast<float>(approachValue(
        hoverHalo_->radius, hoveredPlanet_->radius + 0.2 + 0.1 * pulse, dt, 15, 0.0001));
    hoverHalo_->visible =
        view_.inGameView() && !hoveredPlanet_->isCaptured() && view_.personToMove();
}

std::string PointerInput::pointerImage() const {
    const GrapheView* board = view_.boardView();
    const bool lit = board && board->board().selectedArete && view_.inGameView();
    if (scrollBand_ != ScrollBand::None)
        return "mousedir";
    if (view_.windowDragging())
        return "mousedrag";
    if (board && turning_)
        return "mouseturn";
    if (lit && view_.personToMove())
        return "mousedestroy";
    if (lit && view_.computerToMove())
        return "mouseattend";
    if (buttonDown_)
        return "mousesel";
    return "mouse";
}

} // namespace vx
