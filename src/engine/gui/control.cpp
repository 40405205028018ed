/*
 * Tree walks for controls: finding the owning root, checking visibility through every ancestor,
 * and visiting or moving a control's subtree.
 */
#include "engine/gui/control.h"

#include "engine/gui/root.h"

namespace vx {

GuiRoot* GuiControl::root() const {
    // The walk starts at this control itself, so a GuiRoot is its own root.
    for (const Node* n = this; n; n = n->parent())
        if (auto* r = dynamic_cast<const GuiRoot*>(n)) return const_cast<GuiRoot*>(r);
    return nullptr;
}

bool GuiControl::focused() const {
    GuiRoot* r = root();
    return r && r->focus() == this;
}

bool GuiControl::shown() const {
    for (const Node* n = this; n; n = n->parent())
        if (!n->visible) return false;
    return true;
}

void forEachControl(GuiControl& control, const std::function<void(GuiControl&)>& f) {
    f(control);
    for (auto& child : control.children())
        if (auto* c = dynamic_cast<GuiControl*>(child.get())) forEachControl(*c, f);
}

void translateTree(GuiControl& control, float dx, float dy) {
    forEachControl(control, [dx, dy](GuiControl& c) {
        c.rect.left += dx;
        c.rect.top += dy;
    });
}

} // namespace vx
