// Where the shell meets the match: whose turn it is, the computer's paced cut, the pointer image.
#include "app/mainform.h"

namespace vx {

bool TForm1::currentPlayerIsHuman() const { return false; }

bool TForm1::currentPlayerIsComputer() const { return false; }

void TForm1::commitSelectedArete() {}

void TForm1::IAtimerTimer() {
    if (!boardView_ || !inGameView || !boardView_->board().selectedArete ||
        !currentPlayerIsComputer())
        return;
    glm::vec3 p = camera->project(cameraTarget->goal);
    if (!isOnScreen(p.x, p.y)) return;
    IAtimer.setEnabled(false, now_);
    commitSelectedArete();
}

std::string TForm1::pointerImage() const {
    bool selection = boardView_ && boardView_->board().selectedArete && inGameView;
    if (scrollBand != 0) return "mousedir";
    if (windowDrag) return "mousedrag";
    if (boardView_ && turning) return "mouseturn";
    if (selection && currentPlayerIsHuman()) return "mousedestroy";
    if (selection && currentPlayerIsComputer()) return "mouseattend";
    if (buttonDown) return "mousesel";
    return "mouse";
}

void TForm1::pointerPosition(int& x, int& y) const {
    frame_.globalPointer(x, y);
    Bounds b = frame_.bounds();
    x -= b.left;
    y -= b.top;
}

} // namespace vx
