#pragma once
// What a control needs to draw itself. The renderer provides it; tests can record the calls.
#include <string>

#include <glm/glm.hpp>

#include "engine/gui/rect.h"
#include "engine/scene/font.h"

namespace vx {

class GuiCanvas {
public:
    virtual ~GuiCanvas() = default;
    // A nine-part piece of the skin stretched over r.
    virtual void piece(const std::string& name, const GuiRect& r) = 0;
    // A picture stretched over r: a material of the scene's library, or else an image of the
    // library's texture folder under that name.
    virtual void image(const std::string& material, const GuiRect& r) = 0;
    virtual void fill(const GuiRect& r, const glm::vec4& colour) = 0;
    // One line of text with its top-left corner at (x, y).
    virtual void text(const Font& font, const std::string& s, float x, float y,
                      const glm::vec4& colour) = 0;
    virtual float textWidth(const Font& font, const std::string& s) = 0;
    virtual float lineHeight(const Font& font) = 0;
};

} // namespace vx
