// Pointer and key dispatch of a tree of controls.
#include "engine/gui/root.h"
#include "engine/platform/event.h"

namespace vx {

namespace {

// Depth first, last child first: the control drawn last is the one on top.
GuiControl* topmostAt(GuiControl& c, float x, float y) {
    if (!c.visible) return nullptr;
    const auto& kids = c.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto* child = dynamic_cast<GuiControl*>(it->get()))
            if (GuiControl* hit = topmostAt(*child, x, y)) return hit;
    return c.hitTestable() && c.rect.contains(x, y) ? &c : nullptr;
}

} // namespace

GuiControl* GuiRoot::controlAt(float x, float y) { return topmostAt(*this, x, y); }

void GuiRoot::hover(GuiControl* control) {
    if (control == hovered_) return;
    GuiControl* old = hovered_;
    hovered_ = control;
    if (old) {
        old->pointerLeft();
        if (old->onLeave) old->onLeave(*old);
    }
    if (control && control->onEnter) control->onEnter(*control);
}

void GuiRoot::mouseDown(float x, float y) {
    GuiControl* target = controlAt(x, y);
    hover(target);
    pressed_ = target;
    if (!target) return;
    target->pointerDown();
    if (target->onMouseDown) target->onMouseDown(*target);
}

void GuiRoot::mouseMove(float x, float y) { hover(controlAt(x, y)); }

void GuiRoot::mouseUp(float x, float y) {
    GuiControl* target = controlAt(x, y);
    if (target && target == pressed_) target->pointerUp();
    pressed_ = nullptr;
}

void GuiRoot::keyDown(int key) {
    if (focus_ && focus_->shown()) focus_->keyDown(key);
}

void GuiRoot::keyUp(int key) {
    if (focus_ && focus_->shown()) focus_->keyUp(key);
}

void GuiRoot::character(char32_t ch) {
    if (!focus_ || !focus_->shown()) return;
    if (focus_->onKeyPress) focus_->onKeyPress(*focus_, ch);
    if (ch != 0) focus_->character(ch);
}

} // namespace vx
