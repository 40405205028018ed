/*
 * Wraps paragraphs to a width and shows them as scrolling lines in a framed view with a scroll
 * bar. setParagraphs resets the view. paint lays the text out again only when the usable width has
 * changed, then records how many lines fit; scrollBy, scrollToEnd and the page keys clamp against
 * that count.
 */
#include "engine/gui/textview.h"

#include <algorithm>

#include "core/utf8.h"
#include "engine/platform/event.h"

namespace vx {

namespace {

// The text's characters from first to last as UTF-8.
std::string slice(const std::vector<char32_t>& codes, std::size_t first, std::size_t last) {
    std::string out;
    for (std::size_t i = first; i < last; ++i)
        appendUtf8(out, codes[i]);
    return out;
}

} // namespace

std::vector<std::string> wrapText(const std::string& text, float width,
                                  const std::function<float(const std::string&)>& measure) {
    std::vector<std::string> lines;
    std::vector<char32_t> codes = decodeUtf8(text);
    std::size_t start = 0;
    while (start < codes.size()) {
        // The longest run from start that fits, ending before a space when one is in it.
        std::size_t end = start, lastBreak = 0;
        bool broke = false;
        while (end < codes.size()) {
            std::size_t next = end + 1;
            // A run of one character is kept even when it is too wide, so every line holds at
            // least one character and the outer loop always advances.
            if (measure(slice(codes, start, next)) > width && end > start)
                break;
            if (codes[end] == ' ') {
                lastBreak = end;
                broke = true;
            }
            end = next;
        }
        // With one unit per character and a width of 10, "hello world again" stops after 10
        // characters with its last space at index 5. That gives "hello", then "world" and "again".
        // When there is no space after the start, the run is cut where it stopped.
        if (end < codes.size() && broke && lastBreak > start) {
            lines.push_back(slice(codes, start, lastBreak));
            start = lastBreak + 1;
        } else {
            lines.push_back(slice(codes, start, end));
            start = end;
        }
        // Spaces at a break are dropped, so no line after the first starts with a space.
        while (start < codes.size() && codes[start] == ' ')
            ++start;
    }
    // Empty text still gives one empty line, so an empty paragraph takes up one line.
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

void GuiTextView::setParagraphs(std::vector<Paragraph> paragraphs) {
    paragraphs_ = std::move(paragraphs);
    firstLine_ = 0;
    lines_.clear();
    // A width of -1 matches no real width, so the next paint lays the text out again.
    laidOutWidth_ = -1;
}

void GuiTextView::scrollBy(int lines) {
    // Uses the visible-line count from the latest paint, so the last line shown never needs to
    // scroll past the view's end.
    firstLine_ = std::clamp(firstLine_ + lines, 0, std::max(0, lineCount() - visibleLines_));
}

void GuiTextView::scrollToEnd() { firstLine_ = std::max(0, lineCount() - visibleLines_); }

void GuiTextView::keyDown(int key) {
    // A page keeps one line of the previous view in sight.
    int page = std::max(1, visibleLines_ - 1);
    switch (key) {
    case keys::Up: scrollBy(-1); break;
    case keys::Down: scrollBy(1); break;
    case keys::PageUp: scrollBy(-page); break;
    case keys::PageDown: scrollBy(page); break;
    case keys::Home: scrollToTop(); break;
    case keys::End: scrollToEnd(); break;
    default: break;
    }
}

void GuiTextView::layOut(GuiCanvas& canvas) const {
    // The usable width leaves room for both margins, the scroll track and 4 more pixels.
    float width = rect.width - 2 * margin - trackWidth - 4;
    if (width == laidOutWidth_ && !lines_.empty())
        return;
    laidOutWidth_ = width;
    lines_.clear();
    auto measure = [&](const std::string& s) { return canvas.textWidth(font, s); };
    for (const Paragraph& p : paragraphs_) {
        // Gap lines go only between paragraphs, never above the first line.
        for (int i = 0; i < p.gapBefore && !lines_.empty(); ++i)
            lines_.push_back(Line{"", p.colour});
        for (std::string& line : wrapText(p.text, width, measure))
            lines_.push_back(Line{std::move(line), p.colour});
    }
}

void GuiTextView::paint(GuiCanvas& canvas) const {
    canvas.piece("edit", rect);
    layOut(canvas);
    // The line height is at least one pixel, so the division below stays finite.
    float lineHeight = std::max(1.0f, canvas.lineHeight(font));
    visibleLines_ = std::max(1, static_cast<int>((rect.height - 2 * margin) / lineHeight));
    int total = lineCount();
    // The first line is clamped again because the layout or the view's height may have changed
    // since the last scroll.
    int first = std::clamp(firstLine_, 0, std::max(0, total - visibleLines_));
    float y = rect.top + margin;
    for (int i = first; i < total && i < first + visibleLines_; ++i, y += lineHeight)
        canvas.text(font, lines_[i].text, rect.left + margin, y, lines_[i].colour);
    // The thumb's length is the share of the text in view, its place the share above it.
    GuiRect track{rect.left + rect.width - margin - trackWidth, rect.top + margin, trackWidth,
                  rect.height - 2 * margin};
    canvas.fill(track, glm::vec4(1, 1, 1, 0.12f));
    if (total > visibleLines_) {
        float length = std::max(12.0f, track.height * static_cast<float>(visibleLines_) / total);
        float top = track.top + (track.height - length) * static_cast<float>(first) /
                                    static_cast<float>(total - visibleLines_);
        canvas.fill(GuiRect{track.left, top, track.width, length}, rgb255(166, 202, 240));
    }
}

} // namespace vx
