#pragma once
// Where the main window meets the match: what the match asks of the window (a view for each new
// board, the camera's goal, the computer's timer, the end of a game), whose turn it is, the
// current seat's cut, and the result standing in the scene before the menu comes. A part of
// the main window.
#include "match/matchhost.h"
#include "scene/grapheview.h"

namespace vx {

class TForm1;

class MatchLink : public MatchHost {
  public:
    explicit MatchLink(TForm1& form) : form_(form) {}

    // --- what the match asks of the window ---
    // A new board is about to be generated: give it a view and put it first in the scene.
    void boardCreated(Tgraphe& graphe) override;
    // The board is going away: its view goes with it.
    void boardDiscarded(Tgraphe& graphe) override;
    void resetCameraSpin() override;
    void warmUp() override;
    void placeCameraForNewGame() override;
    void newGameFinished() override;
    void clearHoveredPlanet() override;
    void setCameraGoal(const Vec3& goal) override;
    void setIAtimerEnabled(bool on) override;
    // The game is over: its result shows in the scene for a moment, then the menu comes.
    void gameFinished(const MatchResult& result) override;

    // --- what the window asks of the match in progress ---
    // The board's view in the scene; null before the first game.
    GrapheView* board() const { return boardView_; }
    bool currentPlayerIsHuman() const;
    bool currentPlayerIsComputer() const;
    // The current seat cuts the selected edge; with autostart a line of the cut and of the
    // game's end goes to the standard output.
    void commitSelectedArete();
    // When the computer's timer was last armed.
    double computerArmedAt() const { return computerArmedAt_; }

    // --- the end of a game, shown in the scene before the menu comes ---
    // The result is put away and the menu comes.
    void endResult();
    // From the last cut until the menu comes, the result stands large over the finished board.
    bool resultShowing = false;
    // The clock time the result was first shown.
    double resultShownAt = 0;

  private:
    TForm1& form_;
    GrapheView* boardView_ = nullptr;
    double computerArmedAt_ = 0;
};

} // namespace vx
