// Play without the pointer: the keys and a game controller light the links one after the
// other on screen, cut the lit one, take moves back, ask for a hint, zoom and turn the view.
// The game view's Hint and Undo controls do the same with a press.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "app/keyplay.h"

#include "app/mainform.h"
#include "match/players.h"
#include "menu/languages.h"
#include "menu/menuform.h"
#include "scene/vecconvert.h"

namespace vx {

namespace {
// A stick past this lights the next link once; it must come back under the rest mark first.
constexpr float stickStep = 0.5f;
constexpr float stickRest = 0.3f;
// The right stick turns the view like a drag of this many pixels per second at full tilt.
constexpr float stickSpin = 300;
constexpr float stickDeadZone = 0.2f;
// The pointer may shake this many pixels without putting out a hint.
constexpr int hintSteadiness = 3;
// Sizes of the game view's controls, in the menu strip along the bottom.
constexpr float controlWidth = 90, controlHeight = 26, controlMargin = 14;
constexpr int menuStripHeight = 36;
} // namespace

glm::vec3 KeyPlay::areteScreenPoint(const TArete& arete) const {
    const glm::vec3 a = form_.matchLink.board()->planet(arete.sommet1->index).absolutePosition();
    const glm::vec3 b = form_.matchLink.board()->planet(arete.sommet2->index).absolutePosition();
    return 0.5f * (a + b);
}

bool KeyPlay::personToMove() const {
    return form_.matchLink.board() && form_.inGameView && form_.match.gameInProgress() &&
           form_.matchLink.currentPlayerIsHuman();
}

void KeyPlay::lightArete(TArete* arete) {
    Tgraphe& board = form_.matchLink.board()->board();
    const TArete* before = board.selectedArete;
    board.selectArete(arete);
    hintShown = false;
    keysLeadSelection = true;
    form_.pointer.hoveredPlanet = nullptr;
    // The camera turns to the lit link, as it does to the computer's.
    if (arete)
        form_.cameraRig.cameraTarget->goal = areteScreenPoint(*arete);
    form_.pointer.reportSelection(before);
}

void KeyPlay::moveSelection(int dx, int dy) {
    if (!personToMove()) return;
    Tgraphe& board = form_.matchLink.board()->board();
    const Bounds b = form_.frame().bounds();
    const TArete* lit = board.selectedArete;
    glm::vec2 from(0.5f * static_cast<float>(b.width), 0.5f * static_cast<float>(b.height));
    if (lit) {
        glm::vec3 p = form_.cameraRig.camera->project(areteScreenPoint(*lit));
        from = {p.x, p.y};
    }
    const glm::vec2 direction(static_cast<float>(dx), static_cast<float>(dy));
    TArete* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    bool bestInCone = false;
    for (const auto& e : board.listAretes) {
        if (e->removed || e.get() == lit) continue;
        const glm::vec3 world = areteScreenPoint(*e);
        if (!form_.cameraRig.camera->inFront(world))
            continue;
        const glm::vec3 p = form_.cameraRig.camera->project(world);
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
    if (best) {
        lightArete(best);
    } else if (form_.reporter.reportingGames()) {
        std::printf("no link that way\n");
        std::fflush(stdout);
    }
}

void KeyPlay::cutLitArete() {
    if (!personToMove() || !form_.matchLink.board()->board().selectedArete)
        return;
    // What the pointer rests on after the cut is not its choice: it picks again once it moves.
    keysLeadSelection = true;
    form_.matchLink.commitSelectedArete();
}

void KeyPlay::takeBack() {
    if (!personToMove()) return;
    const std::size_t cutsBefore = form_.match.cutHistory.size();
    std::vector<std::int32_t> undone;
    for (std::size_t k = cutsBefore; k-- > 0;)
        undone.push_back(form_.match.cutHistory[k].number);
    if (!form_.match.takeBack())
        return;
    hintShown = false;
    if (!form_.options().autostart)
        return;
    undone.resize(cutsBefore - form_.match.cutHistory.size());
    for (std::int32_t number : undone) std::printf("restored %d\n", number);
    std::printf("taken back: %d-%d, player %d to move\n", form_.match.players[0]->score,
                form_.match.players[1]->score, form_.match.currentPlayer + 1);
    std::fflush(stdout);
}

void KeyPlay::showHint() {
    if (!personToMove()) return;
    const TArete* before = form_.matchLink.board()->board().selectedArete;
    if (!form_.match.giveHint())
        return;
    TArete* hinted = form_.matchLink.board()->board().selectedArete;
    hintShown = true;
    keysLeadSelection = true;
    hintX_ = form_.pointer.lastX;
    hintY_ = form_.pointer.lastY;
    form_.pointer.hoveredPlanet = nullptr;
    form_.cameraRig.cameraTarget->goal = areteScreenPoint(*hinted);
    form_.pointer.reportSelection(before);
    if (!form_.options().autostart)
        return;
    std::printf("hint %d\n", hinted->number);
    std::fflush(stdout);
}

bool KeyPlay::hintHoldsAgainst(int x, int y) const {
    return hintShown && std::abs(x - hintX_) <= hintSteadiness &&
           std::abs(y - hintY_) <= hintSteadiness;
}

void KeyPlay::padConnected() {
    if (!form_.options().autostart)
        return;
    std::printf("gamepad connected\n");
    std::fflush(stdout);
}

void KeyPlay::padButtonDown(PadButton button) {
    if (button == PadButton::Start) {
        // Start opens the menu, and in the menu goes back to a game on the board.
        if (form_.inGameView)
            form_.setView(false);
        else if (form_.matchLink.board())
            form_.setView(true);
        return;
    }
    if (!form_.inGameView)
        return;
    switch (button) {
    case PadButton::Up: moveSelection(0, -1); break;
    case PadButton::Down: moveSelection(0, 1); break;
    case PadButton::Left: moveSelection(-1, 0); break;
    case PadButton::Right: moveSelection(1, 0); break;
    case PadButton::A: cutLitArete(); break;
    case PadButton::B: takeBack(); break;
    case PadButton::Y: showHint(); break;
    default: break;
    }
}

void KeyPlay::padAxis(PadAxis axis, float value) {
    auto step = [this, value](int& held, bool horizontal) {
        const int side = value >= stickStep ? 1 : value <= -stickStep ? -1 : 0;
        if (std::abs(value) < stickRest) held = 0;
        if (side == 0 || side == held) return;
        held = side;
        if (!form_.inGameView)
            return;
        if (horizontal)
            moveSelection(side, 0);
        else
            moveSelection(0, side);
    };
    switch (axis) {
    case PadAxis::LeftX: step(leftStickX_, true); break;
    case PadAxis::LeftY: step(leftStickY_, false); break;
    case PadAxis::RightX: rightStickX = std::abs(value) < stickDeadZone ? 0 : value; break;
    case PadAxis::RightY: rightStickY = std::abs(value) < stickDeadZone ? 0 : value; break;
    default: break;
    }
}

void KeyPlay::applyStickSpin() {
    if (!form_.inGameView)
        return;
    if (rightStickX != 0)
        form_.cameraRig.spinX = stickSpin * rightStickX;
    if (rightStickY != 0)
        form_.cameraRig.spinY = stickSpin * rightStickY;
}

void KeyPlay::buildGameControls(GuiRoot& controls) {
    undoButton = &controls.add<GuiButton>("undoButton");
    hintButton = &controls.add<GuiButton>("hintButton");
    undoButton->caption = "Undo";
    hintButton->caption = "Hint";
    for (GuiButton* button : {undoButton, hintButton}) {
        button->rect = GuiRect{0, 0, controlWidth, controlHeight};
        button->visible = false;
    }
    undoButton->onClick = [this](GuiButton&) { takeBack(); };
    hintButton->onClick = [this](GuiButton&) { showHint(); };
}

void KeyPlay::placeGameControls() {
    const Bounds b = form_.frame().bounds();
    const float top = static_cast<float>(b.height - menuStripHeight) +
                      0.5f * (static_cast<float>(menuStripHeight) - controlHeight);
    // The controls sit on the ends of the menu's strip, which keeps the menu's width in a
    // wider window.
    float stripLeft = 0, stripRight = static_cast<float>(b.width);
    const MenuForm* menu = form_.menuBridge.menu.get();
    if (menu && menu->menuWindow) {
        stripLeft = std::max(stripLeft, menu->menuWindow->left());
        stripRight = std::min(stripRight, menu->menuWindow->left() + menu->menuWindow->rect.width);
    }
    undoButton->rect.left = stripLeft + controlMargin;
    undoButton->rect.top = top;
    hintButton->rect.left = stripRight - controlMargin - controlWidth;
    hintButton->rect.top = top;
    const bool person = personToMove();
    hintButton->visible = person;
    undoButton->visible = person && form_.match.canTakeBack();
    const std::string hint = vx::text(textHintButton), undo = vx::text(textUndoButton);
    if (!hint.empty()) hintButton->caption = hint;
    if (!undo.empty()) undoButton->caption = undo;
}

bool KeyPlay::onGameControl(int x, int y) const {
    for (const GuiButton* button : {undoButton, hintButton}) {
        if (button->visible && button->rect.contains(static_cast<float>(x), static_cast<float>(y)))
            return true;
    }
    return false;
}

} // namespace vx
