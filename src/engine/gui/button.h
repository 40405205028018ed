#pragma once
// A framed area with a centred caption. A press gives it the focus, shows it pressed and runs
// onClick at once; it comes back up on release, when the pointer leaves it, or from code.
// A focused button is also pressed by Space or Enter and released when the key goes up.
#include "engine/gui/control.h"
#include "engine/gui/fonts.h"

namespace vx {

class GuiButton : public GuiControl {
public:
    using GuiControl::GuiControl;
    Font font = menuFont();
    glm::vec4 colour = rgb255(255, 251, 240);
    glm::vec4 focusedColour = rgb255(166, 202, 240);
    bool pressed = false;
    std::function<void(GuiButton&)> onClick;

    void pointerDown() override;
    void pointerUp() override { pressed = false; }
    void pointerLeft() override { pressed = false; }
    void keyDown(int key) override;
    void keyUp(int key) override;
    bool takesFocus() const override { return true; }
    void keyPress() override { press(); }
    void paint(GuiCanvas& canvas) const override;

private:
    void press();
};

} // namespace vx
