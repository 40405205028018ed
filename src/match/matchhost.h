#pragma once
// What the match controller asks of the presentation while it plays: the views of the board,
// the camera and the computer's timer, and the end of a game. The window implements it; tests
// and the command-line tool use the headless host. Every function does nothing unless
// overridden. The inputs of a game come in a MatchSetup, never from here.
#include "core/vec3.h"
#include "match/matchsetup.h"

namespace vx {

class Tgraphe;

class MatchHost {
  public:
    virtual ~MatchHost() = default;

    // The old board is about to be destroyed: drop every view of it.
    virtual void boardDiscarded(Tgraphe&) {}
    // A new, still empty board: attach its views and observe it before it is generated.
    virtual void boardCreated(Tgraphe&) {}
    virtual void resetCameraSpin() {}
    // Lets the new board's animations settle: the scene is stepped 101 times by 0.1 s.
    virtual void warmUp() {}
    virtual void placeCameraForNewGame() {}
    // The new game is set up (the pointer button is released).
    virtual void newGameFinished() {}
    virtual void clearHoveredPlanet() {}
    // The point the camera turns to.
    virtual void setCameraGoal(const Vec3&) {}
    // Arms or stops the timer that paces the computer's cut.
    virtual void setIAtimerEnabled(bool) {}
    // The game is over: the display shows its result, then goes back to the menu view.
    virtual void gameFinished(const MatchResult&) {}
};

} // namespace vx
