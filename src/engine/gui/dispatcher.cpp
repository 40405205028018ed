// Pointer and key dispatch of a tree of controls.
#include <algorithm>
#include <cmath>

#include "engine/gui/edit.h"
#include "engine/gui/root.h"
#include "engine/gui/window.h"
#include "engine/platform/event.h"

namespace vx {

namespace {

// Depth first, last child first: the control drawn last is the one on top.
GuiControl* topmostAt(GuiControl& c, float x, float y) {
    // An invisible control hides its whole subtree from the pointer.
    if (!c.visible) return nullptr;
    const auto& kids = c.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto* child = dynamic_cast<GuiControl*>(it->get()))
            if (GuiControl* hit = topmostAt(*child, x, y)) return hit;
    // Children are tried before their parent, so a child wins even outside its parent's rect. A
    // control that is not hit-testable, such as a label or the root, lets the point fall through
    // to the control below it.
    return c.hitTestable() && c.rect.contains(x, y) ? &c : nullptr;
}

} // namespace

GuiControl* GuiRoot::controlAt(float x, float y) { return topmostAt(*this, x, y); }

void GuiRoot::hover(GuiControl* control) {
    // The handlers run only when the control changes; the old control gets pointerLeft and onLeave
    // before the new one's onEnter.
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
    // A pointer press hides the focus ring. hover runs first, so the enter and leave handlers come
    // before the press handlers.
    focusRingShown_ = false;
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
    // pointerUp reaches a control only when the release is over the same control that was pressed;
    // otherwise the press is simply forgotten.
    if (target && target == pressed_) target->pointerUp();
    pressed_ = nullptr;
}

std::vector<GuiControl*> GuiRoot::focusOrder() {
    GuiControl* scope = this;
    // scope ends as the last shown modal window met in tree order, which is the one drawn last;
    // when there is none, it stays the root.
    forEachControl(*this, [&scope](GuiControl& c) {
        if (auto* w = dynamic_cast<GuiWindow*>(&c); w && w->modal && w->shown()) scope = w;
    });
    std::vector<GuiControl*> order;
    forEachControl(*scope, [&order](GuiControl& c) {
        if (c.takesFocus() && c.shown()) order.push_back(&c);
    });
    return order;
}

void GuiRoot::moveFocus(int by) {
    const std::vector<GuiControl*> order = focusOrder();
    if (order.empty()) return;
    const auto at = std::find(order.begin(), order.end(), focus_);
    const int n = static_cast<int>(order.size());
    int next = by > 0 ? 0 : n - 1;
    // The double modulo keeps a backward step in range: with four controls, Shift+Tab from index 0
    // gives ((0 - 1) % 4 + 4) % 4 = 3.
    if (at != order.end()) next = ((static_cast<int>(at - order.begin()) + by) % n + n) % n;
    focus_ = order[static_cast<std::size_t>(next)];
    focusRingShown_ = true;
}

bool GuiRoot::moveFocusToward(int dx, int dy) {
    const std::vector<GuiControl*> order = focusOrder();
    // With no focus in the order, an arrow acts like Tab and succeeds when any control can take
    // the focus.
    if (!focus_ || std::find(order.begin(), order.end(), focus_) == order.end()) {
        moveFocus(1);
        return focus_ != nullptr;
    }
    auto middle = [](const GuiControl& c) {
        return glm::vec2(c.rect.left + c.rect.width / 2, c.rect.top + c.rect.height / 2);
    };
    const glm::vec2 from = middle(*focus_);
    const glm::vec2 way(static_cast<float>(dx), static_cast<float>(dy));
    GuiControl* best = nullptr;
    float bestCost = 0;
    for (GuiControl* c : order) {
        if (c == focus_) continue;
        const glm::vec2 d = middle(*c) - from;
        const float along = glm::dot(d, way);
        // Controls behind the focus, or no more than a pixel ahead of it, are skipped.
        if (along <= 1) continue;
        // Straight ahead first: a step aside counts three times a step along.
        const float aside = std::abs(glm::dot(d, glm::vec2(way.y, -way.x)));
        // Going right from a middle at (100, 100), a control at (150, 100) costs 50 and one at
        // (120, 130) costs 20 + 90 = 110, so the first wins. On a tie, the earlier control in the
        // order is kept.
        const float cost = along + 3 * aside;
        if (!best || cost < bestCost) {
            best = c;
            bestCost = cost;
        }
    }
    if (!best) return false;
    focus_ = best;
    focusRingShown_ = true;
    return true;
}

void GuiRoot::keyDown(int key) {
    // In a text field, Left, Right, Space and Return fall through to the field's own keyDown.
    const bool field = dynamic_cast<GuiEdit*>(focus_) != nullptr;
    switch (key) {
    case keys::Tab: moveFocus(1); return;
    case keys::BackTab: moveFocus(-1); return;
    case keys::Up: moveFocusToward(0, -1); return;
    case keys::Down: moveFocusToward(0, 1); return;
    case keys::Left:
        if (!field) {
            moveFocusToward(-1, 0);
            return;
        }
        break;
    case keys::Right:
        if (!field) {
            moveFocusToward(1, 0);
            return;
        }
        break;
    case keys::Space:
    case keys::Return:
        // Space and Return go to keyPress here instead of keyDown, and they show the ring.
        if (focus_ && focus_->shown() && focus_->takesFocus() && !field) {
            focusRingShown_ = true;
            focus_->keyPress();
            return;
        }
        break;
    default: break;
    }
    if (focus_ && focus_->shown()) focus_->keyDown(key);
}

void GuiRoot::keyUp(int key) {
    if (focus_ && focus_->shown()) focus_->keyUp(key);
}

void GuiRoot::character(char32_t ch) {
    if (!focus_ || !focus_->shown()) return;
    // onKeyPress may set ch to 0, which keeps the character from reaching the control.
    if (focus_->onKeyPress) focus_->onKeyPress(*focus_, ch);
    if (ch != 0) focus_->character(ch);
}

} // namespace vx
