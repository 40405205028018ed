#pragma once
// The root of a tree of controls: it holds the skin, the keyboard focus and the control under
// the pointer, and hands pointer and key events to the right control.
#include <string>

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
};

} // namespace vx
