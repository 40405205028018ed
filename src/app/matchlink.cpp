#include "app/matchlink.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/mainform.h"
#include "scene/vecconvert.h"

namespace vx {

namespace {
// The new board's animations settle by this many steps of a tenth of a second.
constexpr int kWarmUpSteps = 101;
constexpr double kWarmUpStep = 0.1;
} // namespace

void MatchLink::boardCreated(Tgraphe& graphe) {
    // The last game's result goes before the first turn: a board without a link ends inside
    // it and its draw must stay announced.
    form_.menuBridge.clearResult();
    form_.replay.boardCreated();
    form_.reporter.seedBoard();
    form_.keeper.gameBegins();
    // A new game takes the saved one's place: its first move overwrites it.
    form_.keeper.forgetSavedGame();
    form_.continueOffer.refresh(false);
#if defined(__GLIBC__)
    // The last board, its views, asteroids and particles are gone by now, freed in small blocks
    // all over the heap, which glibc keeps: game after game the resident memory climbed by
    // megabytes while the memory in use stayed level. Hand the free pages back.
    malloc_trim(0);
#endif
    WorldContext context = form_.world.worldContext(&form_.cameraRig.camera());
    context.colourBlind = &form_.hud.colourBlind();
    auto view = std::make_unique<GrapheView>(graphe, context);
    boardView_ = view.get();
    form_.cameraRig.showBoard(boardView_);
    form_.boardMarks.showBoard(boardView_);
    graphe.setObserver(boardView_);
    form_.sound.wireBoard(*boardView_);
    form_.world.showBoard(std::move(view));
    form_.cameraRig.resetSpin();
}

void MatchLink::boardDiscarded(Tgraphe& graphe) {
    if (!boardView_ || &boardView_->board() != &graphe)
        return;
    form_.pointer.forgetHoveredPlanet();
    graphe.setObserver(nullptr);
    form_.world.dropBoard(*boardView_);
    boardView_ = nullptr;
    form_.cameraRig.showBoard(nullptr);
    form_.boardMarks.showBoard(nullptr);
}

void MatchLink::boardGenerated(Tgraphe&) {
    for (int i = 0; i < kWarmUpSteps; ++i)
        form_.world.scene().progress(kWarmUpStep, form_.now());
    form_.cameraRig.placeForNewGame();
}

void MatchLink::gameStarted() {
    form_.pointer.releaseButton();
    form_.tutorial.gameStarted();
    form_.reporter.gameStarted();
}

void MatchLink::turnStarted(int seat, const TArete* plannedCut) {
    form_.pointer.forgetHoveredPlanet();
    // A planet captured in this turn is this seat's.
    if (boardView_)
        boardView_->mover = seat;
    if (plannedCut && boardView_) {
        // The computer's link is lit; the camera keeps the whole live board in view and the
        // computer waits for this link to be in it.
        Tgraphe& board = boardView_->board();
        board.selectArete(&board.arete(plannedCut->number));
        form_.cameraRig.setComputerAim(toGlm(plannedCut->midpoint()));
        form_.cameraRig.showComputerCut(toGlm(plannedCut->midpoint()), form_.now());
    }
    form_.timers.armComputer(plannedCut != nullptr, form_.now());
    form_.keeper.gameMoved(form_.match);
}

void MatchLink::cutsTakenBack() {
    form_.pointer.forgetHoveredPlanet();
    form_.timers.armComputer(false, form_.now());
    form_.keeper.gameMoved(form_.match);
}

void MatchLink::gameFinished(const MatchResult& result) {
    form_.timers.armComputer(false, form_.now());
    // A replay reaching its end is no game of the player's: nothing kept, counted or announced.
    if (form_.replay.showing())
        return;
    form_.keeper.gameFinished(form_.match);
    form_.menuBridge.showResult(result);
    resultShowing_ = true;
    resultShownAt_ = form_.now();
}

} // namespace vx
