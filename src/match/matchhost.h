#pragma once
// What the match tells whoever shows it, in the match's own words: a board made or dropped, a
// game started, a turn begun, the cuts taken back, a game finished. The window decides what
// each means on screen (views, camera, timers, sounds); tests and the command-line tool use
// the headless host. Every function does nothing unless overridden. What happens on the board
// itself (links lit and cut, planets captured and credited) comes through the BoardObserver.
#include "match/matchsetup.h"

namespace vx {

class Tgraphe;
class TArete;

class MatchHost {
  public:
    virtual ~MatchHost() = default;

    // The old board is about to be destroyed: drop every view of it.
    virtual void boardDiscarded(Tgraphe&) {}
    // A new, still empty board: attach its views and observe it before it is generated.
    virtual void boardCreated(Tgraphe&) {}
    // The new board has its planets and links, before the first turn.
    virtual void boardGenerated(Tgraphe&) {}
    // Whether a new board's planets are spread out to be shown. A host that shows nothing
    // (a server's match) may say no: the board's links and the play are the same either way.
    virtual bool laysOutBoards() const { return true; }
    // The new game is set up and its first turn has begun.
    virtual void gameStarted() {}
    // A seat's turn has begun. `plannedCut` is the link a seat that decides at once (the
    // computer) will cut, carried out through MatchController::playPlannedCut once shown; none
    // for a seat whose cut comes from its player.
    virtual void turnStarted(int /*seat*/, const TArete* /*plannedCut*/) {}
    // Cuts were taken back; the person whose cut was undone is to move again.
    virtual void cutsTakenBack() {}
    // The game is over.
    virtual void gameFinished(const MatchResult&) {}
};

} // namespace vx
