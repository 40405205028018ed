// Play without the pointer: the keys and a game controller light the links one after the
// other on screen, cut the lit one, take moves back, ask for a hint, zoom and turn the view.
// The game view's Hint and Undo controls do the same with a press.
#include <cmath>
#include <limits>

#include "app/keyplay.h"

#include "menu/framesizes.h"
#include "menu/languages.h"
#include "menu/matchtexts.h"
#include "scene/grapheview.h"

namespace vx {

namespace {
// A stick past this lights the next link once; it must come back under the rest mark first.
constexpr float stickStep = 0.5f;
constexpr float stickRest = 0.3f;
// The right stick turns the view like a drag of this many pixels per second at full tilt.
constexpr float stickSpin = 300;
constexpr float stickDeadZone = 0.2f;
// Sizes of the game view's controls, in the menu strip along the bottom.
constexpr float controlWidth = 90, controlHeight = 26, controlMargin = 14;
} // namespace

bool KeyPlay::personToMove() const {
    return view_.boardView() && view_.inGameView() && view_.gameInProgress() &&
           view_.personToMove();
}

void KeyPlay::moveSelection(int dx, int dy) {
    if (!personToMove()) return;
    const GrapheView& view = *view_.boardView();
    const Camera& camera = view_.camera();
    const Bounds b = view_.window().bounds();
    const TArete* lit = view.board().selectedArete;
    glm::vec2 from(0.5f * static_cast<float>(b.width), 0.5f * static_cast<float>(b.height));
    if (lit) {
        glm::vec3 p = camera.project(view.areteMiddle(*lit));
        from = {p.x, p.y};
    }
    const glm::vec2 direction(static_cast<float>(dx), static_cast<float>(dy));
    const TArete* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    bool bestInCone = false;
    for (const auto& e : view.board().listAretes) {
        if (e->removed || e.get() == lit) continue;
        const glm::vec3 world = view.areteMiddle(*e);
        if (!camera.inFront(world))
            continue;
        const glm::vec3 p = camera.project(world);
        const glm::vec2 d = glm::vec2(p.x, p.y) - from;
        float score = 0;
        bool inCone = true;
        if (lit) {
            const float along = glm::dot(d, direction);
            if (along <= 0) continue;
            const float across = std::abs(d.x * direction.y - d.y * direction.x);
            // Links within 60 degrees of the direction come first; the nearest of them wins,
            // a link straight ahead before one as near but off to the side.
            inCone = across <= 1.8f * along;
            score = along + 2 * across;
        } else {
            score = glm::length(d);
        }
        if ((inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
            best = e.get();
            bestScore = score;
            bestInCone = inCone;
        }
    }
    if (best)
        sink_.apply(Intent::light(best->number, LightSource::keys));
    else
        sink_.apply(Intent{IntentKind::noLinkThatWay});
}

void KeyPlay::cutLitArete() {
    if (!personToMove()) return;
    const TArete* lit = view_.boardView()->board().selectedArete;
    if (lit)
        sink_.apply(Intent::cut(lit->number, LightSource::keys));
}

void KeyPlay::takeBack() {
    // In the computer's pause as well: its announced cut is dropped.
    if (view_.boardView() && view_.inGameView() && view_.canTakeBack())
        sink_.apply(Intent{IntentKind::takeBack});
}

void KeyPlay::showHint() {
    if (personToMove()) sink_.apply(Intent{IntentKind::hint});
}

void KeyPlay::padConnected() { sink_.apply(Intent{IntentKind::padConnected}); }

void KeyPlay::padButtonDown(PadButton button) {
    if (button == PadButton::Start) {
        // Start opens the menu, and in the menu goes back to a game on the board.
        if (view_.inGameView())
            sink_.apply(Intent{IntentKind::showMenu});
        else if (view_.boardView())
            sink_.apply(Intent{IntentKind::showGame});
        return;
    }
    if (!view_.inGameView())
        return;
    switch (button) {
    case PadButton::Up: moveSelection(0, -1); break;
    case PadButton::Down: moveSelection(0, 1); break;
    case PadButton::Left: moveSelection(-1, 0); break;
    case PadButton::Right: moveSelection(1, 0); break;
    case PadButton::A: cutLitArete(); break;
    case PadButton::B: takeBack(); break;
    case PadButton::Y: showHint(); break;
    case PadButton::X:
    case PadButton::Back: sink_.apply(Intent{IntentKind::frameBoard}); break;
    default: break;
    }
}

void KeyPlay::padAxis(PadAxis axis, float value) {
    auto step = [this, value](int& held, bool horizontal) {
        const int side = value >= stickStep ? 1 : value <= -stickStep ? -1 : 0;
        if (std::abs(value) < stickRest) held = 0;
        if (side == 0 || side == held) return;
        held = side;
        if (!view_.inGameView())
            return;
        if (horizontal)
            moveSelection(side, 0);
        else
            moveSelection(0, side);
    };
    switch (axis) {
    case PadAxis::LeftX: step(leftStickX_, true); break;
    case PadAxis::LeftY: step(leftStickY_, false); break;
    case PadAxis::RightX: rightStickX_ = std::abs(value) < stickDeadZone ? 0 : value; break;
    case PadAxis::RightY: rightStickY_ = std::abs(value) < stickDeadZone ? 0 : value; break;
    default: break;
    }
}

void KeyPlay::applyStickSpin() {
    if (!view_.inGameView() || (rightStickX_ == 0 && rightStickY_ == 0))
        return;
    sink_.apply(Intent::turn(IntentKind::stickSpin, stickSpin * rightStickX_,
                             stickSpin * rightStickY_));
}

void KeyPlay::buildGameControls(GuiRoot& controls) {
    undoButton_ = &controls.add<GuiButton>("undoButton");
    hintButton_ = &controls.add<GuiButton>("hintButton");
    undoButton_->caption = "Undo";
    hintButton_->caption = "Hint";
    for (GuiButton* button : {undoButton_, hintButton_}) {
        button->rect = GuiRect{0, 0, controlWidth, controlHeight};
        button->visible = false;
    }
    undoButton_->onClick = [this](GuiButton&) { takeBack(); };
    hintButton_->onClick = [this](GuiButton&) { showHint(); };
}

void KeyPlay::placeGameControls(float stripLeft, float stripRight) {
    const Bounds b = view_.window().bounds();
    const float top = static_cast<float>(b.height - kMenuStripHeight) +
                      0.5f * (static_cast<float>(kMenuStripHeight) - controlHeight);
    undoButton_->rect.left = stripLeft + controlMargin;
    undoButton_->rect.top = top;
    hintButton_->rect.left = stripRight - controlMargin - controlWidth;
    hintButton_->rect.top = top;
    const bool person = personToMove();
    hintButton_->visible = person;
    undoButton_->visible = view_.inGameView() && view_.canTakeBack();
    const std::string hint = vx::text(TextId::hintButton), undo = vx::text(TextId::undoButton);
    if (!hint.empty()) hintButton_->caption = hint;
    if (!undo.empty()) undoButton_->caption = undo;
}

bool KeyPlay::onGameControl(int x, int y) const {
    for (const GuiButton* button : {undoButton_, hintButton_}) {
        if (button->visible && button->rect.contains(static_cast<float>(x), static_cast<float>(y)))
            return true;
    }
    return false;
}

} // namespace vx
