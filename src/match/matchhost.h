#pragma once
// Everything the match controller needs from outside the rules: the menu's inputs, the language
// texts and the presentation's reactions. The window implements it; tests and the command-line
// tool use the headless host. Every function does nothing, or returns a default, unless
// overridden.
#include <string>

#include "ai/levels.h"
#include "core/vec3.h"

namespace vx {

class Tgraphe;

class MatchHost {
  public:
    virtual ~MatchHost() = default;

    // Whether the seat (0 = player 1, 1 = player 2) is ticked as human in the menu.
    virtual bool playerIsHuman(int /*seat*/) const { return false; }
    // The level the seat plays at when it is a computer.
    virtual ComputerLevel computerLevel(int /*seat*/) const { return ComputerLevel::normal; }
    // The text of the planet-count field.
    virtual std::string planetCountText() const { return {}; }
    // Text of the current language table; empty when there is none.
    virtual std::string text(int /*index*/) const { return {}; }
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
    // The game is over: back to the menu view.
    virtual void showMenu() {}
};

} // namespace vx
