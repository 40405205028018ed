#pragma once
// A framed vertical bar; its owner sets its height to show a level.
#include "engine/gui/control.h"

namespace vx {

class GuiLevelBar : public GuiControl {
public:
    using GuiControl::GuiControl;
    glm::vec4 fillColour{0.55f, 0.85f, 1.0f, 0.9f};
    void paint(GuiCanvas& canvas) const override;
};

} // namespace vx
