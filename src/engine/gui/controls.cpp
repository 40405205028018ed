// Behaviour and look of each kind of control.
#include <algorithm>

#include "core/utf8.h"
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

namespace {

// The focus ring: a bright frame two pixels wide, three pixels out from the control, shown
// while the keys lead the focus.
void paintFocusRing(const GuiControl& c, GuiCanvas& canvas) {
    const GuiRoot* r = c.root();
    // Drawn only for the focused control of an attached root, and only while that root shows the
    // ring.
    if (!r || r->focus() != &c || !r->focusRingShown()) return;
    const glm::vec4 ring = rgb255(255, 214, 64);
    constexpr float gap = 3, thick = 2;
    // The outer edge sits gap plus thick out from the rect: a control at left 100 and 50 wide gets
    // a ring from x 95 to 155, 60 wide.
    const float l = c.rect.left - gap - thick, t = c.rect.top - gap - thick;
    const float w = c.rect.width + 2 * (gap + thick), h = c.rect.height + 2 * (gap + thick);
    // Top, bottom, left and right strips; the side strips run the full height, so each corner is
    // filled twice.
    canvas.fill(GuiRect{l, t, w, thick}, ring);
    canvas.fill(GuiRect{l, t + h - thick, w, thick}, ring);
    canvas.fill(GuiRect{l, t, thick, h}, ring);
    canvas.fill(GuiRect{l + w - thick, t, thick, h}, ring);
}

} // namespace

void GuiWindow::paint(GuiCanvas& canvas) const {
    canvas.piece("form", rect);
    // The caption is centred across the whole width, but vertically only within the title bar of
    // height titleHeight.
    float w = canvas.textWidth(font, caption);
    float h = canvas.lineHeight(font);
    canvas.text(font, caption, rect.left + (rect.width - w) * 0.5f,
                rect.top + (titleHeight - h) * 0.5f, titleColour);
}

void GuiPanel::paint(GuiCanvas& canvas) const { canvas.piece("panel", rect); }

void GuiLabel::paint(GuiCanvas& canvas) const {
    float h = canvas.lineHeight(font);
    std::string shown = caption;
    if (keepEnd && canvas.textWidth(font, shown) > rect.width) {
        // Characters go from the front until the ellipsis and the rest fit.
        std::vector<char32_t> codes = decodeUtf8(caption);
        // first counts the characters dropped from the front. Each pass drops one more and
        // rebuilds the text after the ellipsis. If even the ellipsis alone is too wide, the loop
        // stops with every character dropped.
        std::size_t first = 0;
        do {
            shown = "\u2026";
            for (std::size_t i = ++first; i < codes.size(); ++i) appendUtf8(shown, codes[i]);
        } while (first < codes.size() && canvas.textWidth(font, shown) > rect.width);
    }
    float x = rect.left;
    // Centring uses the width of the possibly shortened text.
    if (centred) x += (rect.width - canvas.textWidth(font, shown)) * 0.5f;
    canvas.text(font, shown, x, rect.top + (rect.height - h) * 0.5f, colour);
}

void GuiButton::press() {
    // onClick runs at once on the way down, not on release; a detached button still runs it.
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
    // A pressed caption moves one pixel right and one pixel down.
    float shift = pressed ? 1.0f : 0.0f;
    canvas.text(font, caption, rect.left + (rect.width - w) * 0.5f + shift,
                rect.top + (rect.height - h) * 0.5f + shift, focused() ? focusedColour : colour);
    paintFocusRing(*this, canvas);
}

void GuiCheckBox::setChecked(bool on) {
    // The early return ends the recursion below: a box that is already unticked does nothing and
    // runs no onChange.
    if (on == checked_) return;
    checked_ = on;
    if (on && group >= 0) {
        if (GuiRoot* r = root()) {
            // Each other box of the group under the root is unticked through setChecked, so its
            // onChange runs before this box's own. A detached box unticks nothing.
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
    paintFocusRing(*this, canvas);
}

void GuiEdit::pointerDown() {
    if (GuiRoot* r = root()) r->setFocus(this);
}

void GuiEdit::keyDown(int key) {
    // Backspace on an empty caption does nothing and runs no onChange.
    if (key != keys::Backspace || caption.empty()) return;
    popBackUtf8(caption);
    if (onChange) onChange(*this);
}

void GuiEdit::character(char32_t ch) {
    // The menu font has glyphs for printable ASCII and Latin-1.
    if (ch < 32 || ch == 127 || (ch > 126 && ch < 0xA0) || ch > 0xFF) return;
    appendUtf8(caption, ch);
    if (onChange) onChange(*this);
}

void GuiEdit::paint(GuiCanvas& canvas) const {
    canvas.piece("edit", rect);
    float h = canvas.lineHeight(font);
    float x = rect.left + 6, y = rect.top + (rect.height - h) * 0.5f;
    canvas.text(font, caption, x, y, colour);
    if (caretShown) {
        // The caret sits 2 pixels after the text, or at the text start when the caption is empty,
        // and it is 4 pixels shorter than a line.
        float caretX = x + canvas.textWidth(font, caption) + (caption.empty() ? 0 : 2);
        canvas.fill(GuiRect{caretX, y + 2, 2, h - 4}, colour);
    }
    paintFocusRing(*this, canvas);
}

void GuiImage::paint(GuiCanvas& canvas) const {
    // With no material, only the focus ring is drawn.
    if (!material.empty()) canvas.image(material, rect);
    paintFocusRing(*this, canvas);
}

void GuiLevelBar::paint(GuiCanvas& canvas) const {
    GuiRect frame = rect;
    // The frame spans trackLength when one is set, but the fill keeps the bar's own size, inset 2
    // pixels on each side and clamped at 0, so a bar 3 pixels wide shows no fill.
    if (trackLength > 0) frame.width = trackLength;
    canvas.piece("edit", frame);
    GuiRect inner{rect.left + 2, rect.top + 2, std::max(0.0f, rect.width - 4),
                  std::max(0.0f, rect.height - 4)};
    canvas.fill(inner, fillColour);
}

} // namespace vx
