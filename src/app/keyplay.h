#pragma once
// Play without the pointer: the keys and a game controller light the links one after the
// other on screen, cut the lit one, take moves back, ask for a hint and turn the view. The
// game view's Undo and Hint controls do the same with a press. Each act goes to the main
// window as an intent.
#include "app/inputview.h"
#include "app/intent.h"
#include "engine/gui/button.h"
#include "engine/gui/root.h"
#include "engine/platform/event.h"

namespace vx {

class KeyPlay {
  public:
    KeyPlay(const InputView& view, IntentSink& sink) : view_(view), sink_(sink) {}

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
    void padConnected();
    void padAxis(PadAxis axis, float value);

    // The Undo and Hint controls, under the controls' root.
    void buildGameControls(GuiRoot& controls);
    // Places and shows the game view's controls on the ends of the menu strip, which runs from
    // `stripLeft` to `stripRight`, for the window and the turn; every frame.
    void placeGameControls(float stripLeft, float stripRight);
    bool onGameControl(int x, int y) const;
    // The right stick's turn of the view, every frame.
    void applyStickSpin();

    // The right stick's tilt in [-1, 1], 0 inside its dead zone: it turns the view.
    float rightStickX() const { return rightStickX_; }
    float rightStickY() const { return rightStickY_; }
    const GuiButton& undoButton() const { return *undoButton_; }
    const GuiButton& hintButton() const { return *hintButton_; }

  private:
    bool personToMove() const;

    const InputView& view_;
    IntentSink& sink_;
    // The side (-1, 0, 1) each axis of the left stick was last pushed to.
    int leftStickX_ = 0, leftStickY_ = 0;
    float rightStickX_ = 0, rightStickY_ = 0;
    // The game view's controls in the menu strip: take back and hint.
    GuiButton* undoButton_ = nullptr;
    GuiButton* hintButton_ = nullptr;
};

} // namespace vx
