#pragma once
// A framed block of text in paragraphs, wrapped at spaces to the control's width and scrolled
// by whole lines, with a thumb along its right edge showing which part is in view. The lines
// are laid out when it is drawn, with the font's real widths.
#include <functional>
#include <string>
#include <vector>

#include "engine/gui/control.h"
#include "engine/gui/fonts.h"

namespace vx {

class GuiTextView : public GuiControl {
  public:
    using GuiControl::GuiControl;

    struct Paragraph {
        std::string text;
        glm::vec4 colour = rgb255(255, 251, 240);
        // Blank lines before it.
        int gapBefore = 0;
    };

    Font font = menuFont();
    // Inner margin, pixels, and the width of the scroll thumb's track inside it.
    float margin = 8, trackWidth = 6;

    void setParagraphs(std::vector<Paragraph> paragraphs);
    const std::vector<Paragraph>& paragraphs() const { return paragraphs_; }
    // Moves the view by lines (positive: further down the text), kept within the text.
    void scrollBy(int lines);
    void scrollToTop() { firstLine_ = 0; }
    void scrollToEnd();
    // The first line in view, the lines the text takes and the lines the view shows, as of
    // the last time it was drawn.
    int firstLine() const { return firstLine_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    int visibleLines() const { return visibleLines_; }

    // Up, Down, Page Up, Page Down, Home and End scroll it.
    void keyDown(int key) override;
    void paint(GuiCanvas& canvas) const override;

  private:
    struct Line {
        std::string text;
        glm::vec4 colour;
    };
    void layOut(GuiCanvas& canvas) const;

    std::vector<Paragraph> paragraphs_;
    int firstLine_ = 0;
    // The layout of the last drawing, redone when the width changes.
    mutable std::vector<Line> lines_;
    mutable float laidOutWidth_ = -1;
    mutable int visibleLines_ = 0;
};

// A paragraph cut into lines no wider than width as measure says, at spaces; a word wider
// than a line is cut between characters. An empty text gives one empty line.
std::vector<std::string> wrapText(const std::string& text, float width,
                                  const std::function<float(const std::string&)>& measure);

} // namespace vx
