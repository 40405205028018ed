#pragma once
// A small framed square, ticked or not. A press toggles it; when it becomes ticked every other
// box of its radio group (0 or more) under the same root is unticked. onChange runs on every
// change of state, from a press or from code; onMouseDown runs after a press has toggled it.
#include "engine/gui/control.h"

namespace vx {

class GuiCheckBox : public GuiControl {
public:
    using GuiControl::GuiControl;
    // Radio group number; -1 for none.
    int group = -1;
    std::function<void(GuiCheckBox&)> onChange;

    bool checked() const { return checked_; }
    // Sets the state; runs onChange when it changes and unticks the group when it becomes ticked.
    void setChecked(bool on);

    void pointerDown() override { setChecked(!checked_); }
    bool takesFocus() const override { return true; }
    void paint(GuiCanvas& canvas) const override;

private:
    bool checked_ = false;
};

} // namespace vx
