#pragma once
// Where the main window meets the match: it hears what the match says (a board made or
// dropped, a turn begun, the cuts taken back, a game finished) and decides what the window
// does about it (a view for each board, the camera, the computer's timer, the result in the
// scene). A part of the main window.
#include "match/matchhost.h"
#include "scene/grapheview.h"

namespace vx {

class TForm1;

class MatchLink : public MatchHost {
  public:
    explicit MatchLink(TForm1& form) : form_(form) {}

    // --- what the match says ---
    // A new board is about to be generated: give it a view and put it first in the scene.
    void boardCreated(Tgraphe& graphe) override;
    // The board is going away: its view goes with it.
    void boardDiscarded(Tgraphe& graphe) override;
    // The board's animations settle and the camera starts from afar.
    void boardGenerated(Tgraphe& graphe) override;
    void gameStarted() override;
    // The computer's planned cut is lit and the camera turns to it; its timer is armed.
    void turnStarted(int seat, const TArete* plannedCut) override;
    void cutsTakenBack() override;
    // The game is over: its result shows in the scene for a moment, then the menu comes.
    void gameFinished(const MatchResult& result) override;

    // --- what the window reads ---
    // The board's view in the scene; null before the first game.
    GrapheView* board() const { return boardView_; }

    // --- the end of a game, shown in the scene before the menu comes ---
    // From the last cut until the menu comes, the result stands large over the finished board.
    bool resultShowing() const { return resultShowing_; }
    // The clock time the result was first shown.
    double resultShownAt() const { return resultShownAt_; }
    // The result is put away for good (the menu view has come).
    void putResultAway() { resultShowing_ = false; }

  private:
    TForm1& form_;
    GrapheView* boardView_ = nullptr;
    bool resultShowing_ = false;
    double resultShownAt_ = 0;
};

} // namespace vx
