#pragma once
// A level shown as a filled bar; its owner sets its size to show the level. With a track
// length, the frame runs that long from the bar's left edge, so the level reads against the
// whole range.
#include "engine/gui/control.h"

namespace vx {

class GuiLevelBar : public GuiControl {
public:
    using GuiControl::GuiControl;
    glm::vec4 fillColour{0.55f, 0.85f, 1.0f, 0.9f};
    float trackLength = 0;
    void paint(GuiCanvas& canvas) const override;
};

} // namespace vx
