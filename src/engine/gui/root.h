#pragma once
// The root of a tree of controls: it holds the skin, the keyboard focus and the control under
// the pointer, and hands pointer and key events to the right control.
#include <string>
#include <vector>

#include "engine/gui/control.h"
#include "engine/gui/skin.h"

namespace vx {

class GuiRoot : public GuiControl {
public:
    using GuiControl::GuiControl;

    GuiSkin skin;
    // Material of the scene's library whose texture holds the skin and whose alpha fades it.
    std::string material = "gui";

    GuiControl* focus() const { return focus_; }
    void setFocus(GuiControl* control) { focus_ = control; }
    // The ring around the focused control shows once the keys have moved the focus, and goes
    // when the pointer presses.
    bool focusRingShown() const { return focusRingShown_ && focus_ && focus_->shown(); }
    // The shown controls the keys stop on, in tree order: those of the topmost shown modal
    // window while one shows, else all of them.
    std::vector<GuiControl*> focusOrder();
    // Tab (by +1) and Shift+Tab (by -1): the next or previous control of the focus order,
    // round at either end; the first (or last) one when the focus is outside it.
    void moveFocus(int by);
    // An arrow: the nearest control of the focus order whose middle lies that way (dx, dy of
    // -1, 0 or 1) from the focused one's; false when there is none.
    bool moveFocusToward(int dx, int dy);
    // Tab, Shift+Tab and the arrows move the focus (Left and Right stay with a text field);
    // Space and Return press the focused control; the other keys go to it.
    GuiControl* hovered() const { return hovered_; }

    // The topmost shown control under (x, y) that takes the pointer; null when none.
    GuiControl* controlAt(float x, float y);

    void mouseDown(float x, float y);
    void mouseMove(float x, float y);
    void mouseUp(float x, float y);
    void keyDown(int key) override;
    void keyUp(int key) override;
    void character(char32_t ch) override;

    bool hitTestable() const override { return false; }

private:
    void hover(GuiControl* control);
    GuiControl* focus_ = nullptr;
    GuiControl* hovered_ = nullptr;
    GuiControl* pressed_ = nullptr;
    bool focusRingShown_ = false;
};

} // namespace vx
