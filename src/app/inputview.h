#pragma once
// What the input parts may read of the game to decide what an event means: the view, the
// window, the turn, the board on screen and the lit link's source. Nothing here changes the
// game; changes go back as intents. The main window answers, and a test can answer alone.
#include "engine/platform/windowframe.h"

namespace vx {

class Camera;
class GrapheView;

class InputView {
  public:
    virtual ~InputView() = default;

    // The board at full size with the menu strip (true), or the menu in the middle.
    virtual bool inGameView() const = 0;
    // The window's size and place, and the pointer: where it is in the window now, and where
    // the window's last event put it on the screen (a drag follows the latter).
    virtual const WindowFrame& window() const = 0;
    virtual void pointerInWindow(int& x, int& y) const = 0;
    // Where the window is headed on the screen (a drag starts from there).
    virtual int windowTargetLeft() const = 0;
    virtual int windowTargetTop() const = 0;
    virtual bool windowDragging() const = 0;

    // The board on screen and the camera that shows it; none before the first game.
    virtual const GrapheView* boardView() const = 0;
    virtual const Camera& camera() const = 0;
    // How deep the scroll bands reach in from the frame and the strips.
    virtual int scrollBandWidth() const = 0;
    // The camera's framing of the board leads the zoom (the player's own zoom has lapsed).
    virtual bool framingLeadsZoom() const = 0;

    // A game's board exists and a person, or the computer, is to move on it.
    virtual bool personToMove() const = 0;
    virtual bool computerToMove() const = 0;
    virtual bool gameInProgress() const = 0;
    virtual bool canTakeBack() const = 0;
    // The result of the game stands in the scene.
    virtual bool resultShowing() const = 0;

    // The game view's own controls (take back, hint) are under (x, y).
    virtual bool onGameControl(int x, int y) const = 0;

    // The keys, the pad or a hint lit the link last: the pointer lights nothing until it moves.
    virtual bool keysLeadLight() const = 0;
    // A pointer at (x, y) leaves a hint lit: it has not moved away since the hint.
    virtual bool hintHoldsAgainst(int x, int y) const = 0;
};

} // namespace vx
