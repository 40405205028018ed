#pragma once
// A framed area with a title bar showing its caption; its children are drawn inside it.
#include "engine/gui/control.h"
#include "engine/gui/fonts.h"

namespace vx {

class GuiWindow : public GuiControl {
public:
    using GuiControl::GuiControl;
    Font font = menuFont();
    glm::vec4 titleColour = rgb255(166, 202, 240);
    // Height of the title bar, where the caption is centred.
    float titleHeight = 30;
    // While a modal window shows, the keys move the focus among its controls only.
    bool modal = false;
    void paint(GuiCanvas& canvas) const override;
};

} // namespace vx
