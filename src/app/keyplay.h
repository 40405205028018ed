#pragma once
// Play without the pointer: the keys and a game controller light the links one after the
// other on screen, cut the lit one, take moves back, ask for a hint and turn the view. The
// game view's Undo and Hint controls do the same with a press. A part of the main window: it
// acts on the window's board, match and camera.
#include <glm/glm.hpp>

#include "board/arete.h"
#include "engine/gui/button.h"
#include "engine/gui/root.h"
#include "engine/platform/event.h"

namespace vx {

class TForm1;

class KeyPlay {
  public:
    explicit KeyPlay(TForm1& form) : form_(form) {}

    // Lights the nearest live link on screen in the direction (dx, dy) from the lit one, or
    // the link nearest the centre when none is lit; only while a person is to move.
    void moveSelection(int dx, int dy);
    // The person to move cuts the lit link.
    void cutLitArete();
    // Takes back to the person's previous move (one cut against another person).
    void takeBack();
    // Lights the link the strongest computer would cut, until the pointer moves or a cut.
    void showHint();
    void padButtonDown(PadButton button);
    // A game controller was plugged in; reported with autostart.
    void padConnected();
    void padAxis(PadAxis axis, float value);

    // The Undo and Hint controls, under the controls' root.
    void buildGameControls(GuiRoot& controls);
    // Places and shows the game view's controls for the window and the turn, every frame.
    void placeGameControls();
    bool onGameControl(int x, int y) const;
    // The right stick's turn of the view, every frame.
    void applyStickSpin();
    // Whether a pointer at (x, y) leaves a hint lit: it has not moved away since the hint.
    bool hintHoldsAgainst(int x, int y) const;

    // The keys, the pad or the hint lit the link last: the pointer picks nothing until it moves.
    bool keysLeadSelection = false;
    // A hint is lit.
    bool hintShown = false;
    // The right stick's tilt in [-1, 1], 0 inside its dead zone: it turns the view.
    float rightStickX = 0, rightStickY = 0;
    // The game view's controls in the menu strip: take back and hint.
    GuiButton* undoButton = nullptr;
    GuiButton* hintButton = nullptr;

  private:
    // The link's middle in the world, where it shows on screen.
    glm::vec3 areteScreenPoint(const TArete& arete) const;
    bool personToMove() const;
    // Lights the link from the keys or the pad, reported like a pick.
    void lightArete(TArete* arete);

    TForm1& form_;
    // The side (-1, 0, 1) each axis of the left stick was last pushed to.
    int leftStickX_ = 0, leftStickY_ = 0;
    // Where the pointer was when the hint was given.
    int hintX_ = 0, hintY_ = 0;
};

} // namespace vx
