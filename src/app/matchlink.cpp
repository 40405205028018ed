#include "app/matchlink.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/mainform.h"
#include "scene/vecconvert.h"

namespace vx {

// ----- what the match asks of the window -----

void MatchLink::boardCreated(Tgraphe& graphe) {
    // The last game's result goes before the first turn: a board without a link ends inside
    // it and its draw must stay announced.
    form_.menuBridge.resultTexts.clear();
    form_.reporter.seedBoard();
#if defined(__GLIBC__)
    // The last board, its views, asteroids and particles are gone by now, freed in small blocks
    // all over the heap, which glibc keeps: game after game the resident memory climbed by
    // megabytes while the memory in use stayed level. Hand the free pages back.
    malloc_trim(0);
#endif
    GameScene& world = form_.world;
    auto view = std::make_unique<GrapheView>(graphe, world.worldContext(form_.cameraRig.camera));
    boardView_ = view.get();
    form_.cameraRig.showBoard(boardView_);
    graphe.setObserver(boardView_);
    if (form_.sound.sounds)
        form_.sound.sounds->wireBoard(*boardView_);
    world.scene.root.addChild(std::move(view));
    world.scene.root.moveFirst(*boardView_);
}

void MatchLink::boardDiscarded(Tgraphe& graphe) {
    if (!boardView_ || &boardView_->board() != &graphe)
        return;
    form_.pointer.hoveredPlanet = nullptr;
    graphe.setObserver(nullptr);
    form_.world.scene.root.removeChild(*boardView_);
    boardView_ = nullptr;
    form_.cameraRig.showBoard(nullptr);
}

void MatchLink::resetCameraSpin() {
    form_.cameraRig.resetSpin();
}

void MatchLink::warmUp() {
    for (int i = 0; i < 101; ++i)
        form_.world.scene.progress(0.1, form_.now());
}

void MatchLink::placeCameraForNewGame() {
    form_.cameraRig.camera->setAbsolutePosition({100, 100, 100});
}

void MatchLink::newGameFinished() {
    form_.pointer.buttonDown = false;
    form_.reporter.gameStarted();
}

void MatchLink::clearHoveredPlanet() {
    form_.pointer.hoveredPlanet = nullptr;
}

void MatchLink::setCameraGoal(const Vec3& goal) {
    // The camera keeps the whole live board in view; the computer waits for this point in it.
    form_.cameraRig.computerAim = toGlm(goal);
}

void MatchLink::setIAtimerEnabled(bool on) {
    IntervalTimer& timer = form_.timers.IAtimer;
    if (on && !timer.enabled())
        computerArmedAt_ = form_.now();
    timer.setEnabled(on, form_.now());
}

void MatchLink::gameFinished(const MatchResult& result) {
    form_.menuBridge.resultTexts.show(result);
    resultShowing = true;
    resultShownAt = form_.now();
}

// ----- the match in progress -----

bool MatchLink::currentPlayerIsHuman() const {
    const MatchController& match = form_.match;
    if (!match.board)
        return false;
    return match.seatIsPerson(match.currentPlayer);
}

bool MatchLink::currentPlayerIsComputer() const {
    const MatchController& match = form_.match;
    if (!match.board)
        return false;
    return match.seatIsComputer(match.currentPlayer);
}

void MatchLink::commitSelectedArete() {
    MatchController& match = form_.match;
    const int seat = match.currentPlayer;
    const int number = match.board->selectedArete->number;
    form_.keyPlay.hintShown = false;
    match.commitSelectedArete();
    form_.reporter.reportCut(number, seat);
    if (!match.gameInProgress())
        form_.reporter.gameEnded();
}

// ----- the end of a game -----

void MatchLink::endResult() {
    resultShowing = false;
    form_.setView(false);
}

} // namespace vx
