// The one place where what the input asks is done: the intents of the pointer, the keys, the
// pad and the game view's controls, applied to the match, the board's light, the camera, the
// window and the views.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/mainform.h"

namespace vx {

void TForm1::apply(const Intent& intent) {
    switch (intent.kind) {
    case IntentKind::none: break;
    case IntentKind::lightArete: lightArete(intent.number, intent.source); break;
    case IntentKind::pointerLeadsLight: lightLead_.keysLead = false; break;
    case IntentKind::cutArete: cutArete(intent.number, intent.source); break;
    case IntentKind::moveLight:
        keyPlay.moveSelection(static_cast<int>(intent.dx), static_cast<int>(intent.dy));
        break;
    case IntentKind::cutLitArete: keyPlay.cutLitArete(); break;
    case IntentKind::takeBack: takeBack(); break;
    case IntentKind::hint: showHint(); break;
    case IntentKind::spin:
        if (cameraRig.steady())
            cameraRig.dragTurn(intent.dx, intent.dy);
        else
            cameraRig.addSpin(intent.dx, intent.dy);
        break;
    case IntentKind::stickSpin: cameraRig.setStickSpin(intent.dx, intent.dy); break;
    case IntentKind::wheelZoom:
        if (cameraRig.steady())
            cameraRig.zoomAt(intent.steps / kWheelNotch,
                             glm::vec2(static_cast<float>(intent.x), static_cast<float>(intent.y)));
        else
            cameraRig.wheelZoom(intent.steps, now_);
        break;
    case IntentKind::keyZoom:
        if (cameraRig.steady()) {
            // Toward the middle of the part of the window the board has.
            const FreeArea area = cameraRig.freeArea();
            cameraRig.zoomAt(intent.steps > 0 ? 1.0f : -1.0f,
                             glm::vec2(area.left + area.right, area.top + area.bottom) * 0.5f);
        } else {
            cameraRig.zoomStep(intent.steps > 0 ? 1 : -1);
        }
        break;
    case IntentKind::holdZoom: cameraRig.holdZoom(now_); break;
    case IntentKind::pressOnLink:
        if (reporter.reportingGames()) {
            if (intent.number >= 0)
                std::printf("press on %d\n", intent.number);
            else
                std::printf("press on no link\n");
            std::fflush(stdout);
        }
        break;
    case IntentKind::pan: cameraRig.pan(intent.dx, intent.dy); break;
    case IntentKind::frameBoard: cameraRig.frameBoard(now_); break;
    case IntentKind::holdWindow: {
        const Bounds b = frame_.bounds();
        windowGlide.moveTo(b.left, b.top);
        break;
    }
    case IntentKind::startWindowDrag: windowGlide.setWindowDrag(true); break;
    case IntentKind::dragWindowTo: windowGlide.moveTo(intent.x, intent.y); break;
    case IntentKind::endWindowDrag: windowGlide.setWindowDrag(false); break;
    case IntentKind::showMenu: setView(false); break;
    case IntentKind::showGame: setView(true); break;
    case IntentKind::endResult: setView(false); break;
    case IntentKind::pointerPressed: sound.pointerPressed(inGameView_); break;
    case IntentKind::menuKey: menuKey(intent.number); break;
    case IntentKind::menuWheel:
        // The help and the lists scroll first; what they leave zooms.
        if (!menuBridge.menu().overlayWheel(static_cast<int>(intent.steps)))
            cameraRig.wheelZoom(intent.steps, now_);
        break;
    case IntentKind::padConnected:
        if (options_.autostart) {
            std::printf("gamepad connected\n");
            std::fflush(stdout);
        }
        break;
    case IntentKind::noLinkThatWay:
        if (reporter.reportingGames()) {
            std::printf("no link that way\n");
            std::fflush(stdout);
        }
        break;
    }
}

bool TForm1::keyPlayAllowed() const {
    return matchLink.board() && inGameView_ && match.gameInProgress() && match.personToMove() &&
           !replay.showing();
}

bool TForm1::hintHoldsAgainst(int x, int y) const {
    // The pointer may shake this many pixels without putting out a hint.
    constexpr int hintSteadiness = 3;
    return lightLead_.hintShown && std::abs(x - lightLead_.hintX) <= hintSteadiness &&
           std::abs(y - lightLead_.hintY) <= hintSteadiness;
}

void TForm1::lightArete(int number, LightSource source) {
    GrapheView* view = matchLink.board();
    if (!view)
        return;
    Tgraphe& board = view->board();
    const TArete* before = board.selectedArete;
    lightLead_.hintShown = false;
    lightLead_.keysLead = source != LightSource::pointer;
    if (number >= 0 && static_cast<std::size_t>(number) < board.listAretes.size())
        board.selectArete(&board.arete(number));
    else if (number == kClearLight)
        board.clearSelection();
    if (source != LightSource::pointer && board.selectedArete) {
        // The camera turns to a link the keys light, as it does to the computer's; the steady
        // view only brings it in when it is out of sight.
        pointer.forgetHoveredPlanet();
        showLitLink(view->areteMiddle(*board.selectedArete));
    }
    reportLight(before);
}

void TForm1::showLitLink(const glm::vec3& middle) {
    if (cameraRig.steady())
        cameraRig.bringIntoView(middle, now_);
    else
        cameraRig.aimAt(middle);
}

void TForm1::reportLight(const TArete* before) const {
    const TArete* now = matchLink.board()->board().selectedArete;
    if (!reporter.reportingGames() || now == before)
        return;
    // The keys' lights say so, to be told from the pointer's in a report.
    if (now)
        std::printf("selected %d%s\n", now->number, lightLead_.keysLead ? " by the keys" : "");
    else
        std::printf("selection cleared\n");
    std::fflush(stdout);
}

void TForm1::cutArete(int number, LightSource source) {
    // What the pointer rests on after a cut by the keys is not its choice: it lights again
    // once it moves.
    if (source == LightSource::keys)
        lightLead_.keysLead = true;
    lightLead_.hintShown = false;
    if (replay.showing())
        return;
    // Online, the cut goes to the match's holder and is made when it reports it.
    if (online.active() && online.personCut(number))
        return;
    const int seat = match.currentSeat();
    const CutRefusal refusal = match.cut(seat, number);
    if (refusal != CutRefusal::none) {
        if (reporter.reportingGames()) {
            std::printf("cut %d refused: %s\n", number, describe(refusal));
            std::fflush(stdout);
        }
        return;
    }
    reporter.reportCut(number, seat);
    if (!match.gameInProgress())
        reporter.gameEnded();
}

void TForm1::takeBack() {
    if (!matchLink.board() || !inGameView_ || replay.showing())
        return;
    // Online, the match's holder takes the cut back, when both players allowed it.
    if (online.active()) {
        online.personTakeBack();
        return;
    }
    // In the computer's pause too: the match drops the cut it announced, and its timer stops.
    if (!match.canTakeBack())
        return;
    const std::vector<CutRecord> history = match.cutHistory();
    if (!match.takeBack())
        return;
    cutsTakenBack(history);
}

void TForm1::cutsTakenBack(const std::vector<CutRecord>& history) {
    lightLead_.hintShown = false;
    if (!options_.autostart)
        return;
    for (std::size_t k = history.size(); k-- > match.cutHistory().size();)
        std::printf("restored %d\n", history[k].number);
    std::printf("taken back: %d-%d, player %d to move\n", match.score(0), match.score(1),
                match.currentSeat() + 1);
    std::fflush(stdout);
}

void TForm1::showHint() {
    if (!keyPlayAllowed() || (online.active() && !online.assistsAgreed()))
        return;
    GrapheView& view = *matchLink.board();
    Tgraphe& board = view.board();
    const TArete* before = board.selectedArete;
    TArete* hinted = match.giveHint();
    if (!hinted)
        return;
    board.selectArete(hinted);
    lightLead_.hintShown = true;
    lightLead_.keysLead = true;
    lightLead_.hintX = pointer.lastX();
    lightLead_.hintY = pointer.lastY();
    pointer.forgetHoveredPlanet();
    showLitLink(view.areteMiddle(*hinted));
    reportLight(before);
    if (!options_.autostart)
        return;
    std::printf("hint %d\n", hinted->number);
    std::fflush(stdout);
}

void TForm1::menuKey(int key) {
    // The help, the language list and the about box take their keys first: Escape closes
    // them before it leaves the menu.
    if (replay.menuKey(key) || menuBridge.menu().overlayKeyDown(key) || online.windowKey(key))
        return;
    if (key == keys::Escape) {
        if (matchLink.board())
            setView(true);
        else
            close();
        return;
    }
    world.controls().keyDown(key);
}

} // namespace vx
