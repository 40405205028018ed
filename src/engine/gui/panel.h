#pragma once
// A framed area with no behaviour of its own.
#include "engine/gui/control.h"

namespace vx {

class GuiPanel : public GuiControl {
public:
    using GuiControl::GuiControl;
    void paint(GuiCanvas& canvas) const override;
};

} // namespace vx
