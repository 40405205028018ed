// Where the shell meets the match: whose turn it is, the computer's paced cut, the pointer image.
#include <cstdio>

#include "app/mainform.h"
#include "match/players.h"

namespace vx {

bool TForm1::currentPlayerIsHuman() const {
    if (!match.board)
        return false;
    return dynamic_cast<const Thuman*>(match.players[match.currentPlayer].get()) != nullptr;
}

bool TForm1::currentPlayerIsComputer() const {
    if (!match.board)
        return false;
    return dynamic_cast<const TIA*>(match.players[match.currentPlayer].get()) != nullptr;
}

void TForm1::commitSelectedArete() {
    const int seat = match.currentPlayer;
    const int number = match.board->selectedArete->number;
    keyPlay.hintShown = false;
    match.commitSelectedArete();
    if (reportingGames()) {
        const int s1 = match.players[0]->score, s2 = match.players[1]->score;
        std::printf("cut %d by player %d: %d-%d\n", number, seat + 1, s1, s2);
        std::fflush(stdout);
    }
    if (!match.gameInProgress())
        gameEnded();
}

namespace {
// How long after its timer is armed the computer's cut waits, at most, for the view to settle.
constexpr double computerSettleSeconds = 8;
} // namespace

void TForm1::setIAtimerEnabled(bool on) {
    if (on && !IAtimer.enabled()) computerArmedAt_ = now_;
    IAtimer.setEnabled(on, now_);
}

void TForm1::IAtimerTimer() {
    if (!boardView_ || !inGameView || !boardView_->board().selectedArete ||
        !currentPlayerIsComputer())
        return;
    // A point behind the camera is out of sight even where its mirror image falls.
    if (!cameraRig.camera->inFront(cameraRig.computerAim))
        return;
    glm::vec3 p = cameraRig.camera->project(cameraRig.computerAim);
    if (!isOnScreen(p.x, p.y))
        return;
    // The person sees the cut: the link in the free part of the view and, unless their own
    // zoom holds the view, the whole live board framed. A view that cannot settle holds the
    // game up only for a while.
    const bool settled = cameraRig.freeArea().contains(glm::vec2(p)) &&
                         (!cameraRig.framingLeadsZoom(now_) || cameraRig.boardFramed());
    if (!settled && now_ - computerArmedAt_ < computerSettleSeconds)
        return;
    IAtimer.setEnabled(false, now_);
    commitSelectedArete();
}

std::string TForm1::pointerImage() const {
    bool selection = boardView_ && boardView_->board().selectedArete && inGameView;
    if (pointer.scrollBand != ScrollBand::None)
        return "mousedir";
    if (windowDrag)
        return "mousedrag";
    if (boardView_ && pointer.turning)
        return "mouseturn";
    if (selection && currentPlayerIsHuman())
        return "mousedestroy";
    if (selection && currentPlayerIsComputer())
        return "mouseattend";
    if (pointer.buttonDown)
        return "mousesel";
    return "mouse";
}

void TForm1::pointerPosition(int& x, int& y) const {
    frame_.globalPointer(x, y);
    Bounds b = frame_.bounds();
    x -= b.left;
    y -= b.top;
}

} // namespace vx
