#pragma once
// A framed one-line text field with a caret after its text (the caret stays at the end). Typed characters go through onKeyPress, which may swallow them; Backspace removes the
// character before the caret. A press gives the field the focus.
#include "engine/gui/control.h"
#include "engine/gui/fonts.h"

namespace vx {

class GuiEdit : public GuiControl {
public:
    using GuiControl::GuiControl;
    Font font = menuFont();
    glm::vec4 colour = rgb255(255, 251, 240);
    // The caret, a thin bar a little after the text so that it never reads as a letter; a
    // timer blinks it.
    bool caretShown = true;
    std::function<void(GuiEdit&)> onChange;

    void pointerDown() override;
    bool takesFocus() const override { return true; }
    void keyDown(int key) override;
    void character(char32_t ch) override;
    void paint(GuiCanvas& canvas) const override;
};

} // namespace vx
