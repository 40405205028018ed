#pragma once
// One line of text, left-aligned at the label's left edge (or centred in its width) and
// centred in its height. A label that keeps its end in view shows a text too long for it from
// an ellipsis, with the text's end in full.
#include "engine/gui/control.h"
#include "engine/gui/fonts.h"

namespace vx {

class GuiLabel : public GuiControl {
public:
    using GuiControl::GuiControl;
    Font font = menuFont();
    glm::vec4 colour = rgb255(255, 251, 240);
    bool centred = false;
    bool keepEnd = false;
    // Labels let the pointer through to what lies under them.
    bool hitTestable() const override { return false; }
    void paint(GuiCanvas& canvas) const override;
};

} // namespace vx
