#pragma once
// A rectangle showing a picture: a material of the scene's library.
#include "engine/gui/control.h"

namespace vx {

class GuiImage : public GuiControl {
public:
    using GuiControl::GuiControl;
    std::string material;
    void paint(GuiCanvas& canvas) const override;
};

} // namespace vx
