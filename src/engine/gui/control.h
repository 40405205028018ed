#pragma once
// The in-scene control: a node of the scene tree with an absolute pixel rectangle, drawn in
// the 2D layer after the 3D scene. Moving a control never moves its children: translateTree
// does. Events reach controls through a GuiDispatcher.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/gui/canvas.h"
#include "engine/gui/rect.h"
#include "engine/scene/node.h"

namespace vx {

class GuiRoot;

class GuiControl : public Node {
public:
    using Node::Node;

    GuiRect rect;
    std::string caption;
    // Pointer handlers of the control, run by the dispatcher.
    std::function<void(GuiControl&)> onMouseDown;
    std::function<void(GuiControl&)> onEnter;
    std::function<void(GuiControl&)> onLeave;
    // A typed character; setting it to 0 swallows it.
    std::function<void(GuiControl&, char32_t& ch)> onKeyPress;

    float left() const { return rect.left; }
    float top() const { return rect.top; }
    float width() const { return rect.width; }
    float height() const { return rect.height; }

    // The root of the controls this one belongs to; null while detached.
    GuiRoot* root() const;
    bool focused() const;

    // Visible here and in every ancestor.
    bool shown() const;
    // Whether the pointer can land on it (labels let it through).
    virtual bool hitTestable() const { return true; }
    // Whether Tab and the arrows stop on it: what a press acts on (buttons, boxes, fields, and
    // any control with a press handler).
    virtual bool takesFocus() const { return static_cast<bool>(onMouseDown); }
    // A press from the keys (Space or Return while focused): what a pointer press does.
    virtual void keyPress() {
        pointerDown();
        if (onMouseDown) onMouseDown(*this);
    }

    virtual void paint(GuiCanvas& canvas) const { (void)canvas; }

    // Dispatcher entry points; the kinds of control override what they react to.
    virtual void pointerDown() {}
    virtual void pointerUp() {}
    virtual void pointerLeft() {}
    virtual void keyDown(int key) { (void)key; }
    virtual void keyUp(int key) { (void)key; }
    virtual void character(char32_t ch) { (void)ch; }

};

// Moves control and every control below it by (dx, dy) pixels.
void translateTree(GuiControl& control, float dx, float dy);

// Calls f on control and every control below it, parents first, in child order.
void forEachControl(GuiControl& control, const std::function<void(GuiControl&)>& f);

} // namespace vx
