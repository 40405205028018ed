// Behaviour and look of each kind of control.
#include <algorithm>

#include "engine/gui/button.h"
#include "engine/gui/checkbox.h"
#include "engine/gui/edit.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/levelbar.h"
#include "engine/gui/panel.h"
#include "engine/gui/root.h"
#include "engine/gui/window.h"
#include "engine/platform/event.h"

namespace vx {

void GuiWindow::paint(GuiCanvas& canvas) const {
    canvas.piece("form", rect);
    float w = canvas.textWidth(font, caption);
    float h = canvas.lineHeight(font);
    canvas.text(font, caption, rect.left + (rect.width - w) * 0.5f,
                rect.top + (titleHeight - h) * 0.5f, titleColour);
}

void GuiPanel::paint(GuiCanvas& canvas) const { canvas.piece("panel", rect); }

void GuiLabel::paint(GuiCanvas& canvas) const {
    float h = canvas.lineHeight(font);
    canvas.text(font, caption, rect.left, rect.top + (rect.height - h) * 0.5f, colour);
}

void GuiButton::press() {
    if (GuiRoot* r = root()) r->setFocus(this);
    pressed = true;
    if (onClick) onClick(*this);
}

void GuiButton::pointerDown() { press(); }

void GuiButton::keyDown(int key) {
    if (key == keys::Space || key == keys::Return) press();
}

void GuiButton::keyUp(int key) {
    if (key == keys::Space || key == keys::Return) pressed = false;
}

void GuiButton::paint(GuiCanvas& canvas) const {
    canvas.piece(pressed ? "button_down" : "button_up", rect);
    float w = canvas.textWidth(font, caption);
    float h = canvas.lineHeight(font);
    float shift = pressed ? 1.0f : 0.0f;
    canvas.text(font, caption, rect.left + (rect.width - w) * 0.5f + shift,
                rect.top + (rect.height - h) * 0.5f + shift, focused() ? focusedColour : colour);
}

void GuiCheckBox::setChecked(bool on) {
    if (on == checked_) return;
    checked_ = on;
    if (on && group >= 0) {
        if (GuiRoot* r = root()) {
            forEachControl(*r, [this](GuiControl& c) {
                auto* box = dynamic_cast<GuiCheckBox*>(&c);
                if (box && box != this && box->group == group) box->setChecked(false);
            });
        }
    }
    if (onChange) onChange(*this);
}

void GuiCheckBox::paint(GuiCanvas& canvas) const {
    canvas.piece(checked_ ? "checkbox_checked" : "checkbox_unchecked", rect);
}

void GuiEdit::pointerDown() {
    if (GuiRoot* r = root()) r->setFocus(this);
}

void GuiEdit::keyDown(int key) {
    if (key != keys::Backspace || caption.empty()) return;
    caption.pop_back();
    if (onChange) onChange(*this);
}

void GuiEdit::character(char32_t ch) {
    // The menu font has glyphs for 32..125 only.
    if (ch < 32 || ch > 125) return;
    caption.push_back(static_cast<char>(ch));
    if (onChange) onChange(*this);
}

void GuiEdit::paint(GuiCanvas& canvas) const {
    canvas.piece("edit", rect);
    float h = canvas.lineHeight(font);
    float x = rect.left + 6, y = rect.top + (rect.height - h) * 0.5f;
    canvas.text(font, caption, x, y, colour);
    if (!caretGlyph.empty()) canvas.text(font, caretGlyph, x + canvas.textWidth(font, caption), y, colour);
}

void GuiImage::paint(GuiCanvas& canvas) const {
    if (!material.empty()) canvas.image(material, rect);
}

void GuiLevelBar::paint(GuiCanvas& canvas) const {
    canvas.piece("edit", rect);
    GuiRect inner{rect.left + 2, rect.top + 2, std::max(0.0f, rect.width - 4),
                  std::max(0.0f, rect.height - 4)};
    canvas.fill(inner, fillColour);
}

} // namespace vx
