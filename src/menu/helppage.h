#pragma once
// The help page as the viewer in the scene shows it when no browser opens it: the page's
// readable text in paragraphs, with the markup dropped and character references decoded.
#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct HelpParagraph {
    enum class Kind { title, heading, text };
    Kind kind = Kind::text;
    // UTF-8, whitespace runs folded to one space, no space at either end.
    std::string text;
    bool operator==(const HelpParagraph&) const = default;
};

// Headings (h1 is the title, h2 to h6 headings), paragraphs, list items (a bullet, or the
// item's number in a numbered list) and table rows (cells joined by a dash; a row of header
// cells is a heading), in page order. The head, styles, scripts and comments are left out.
std::vector<HelpParagraph> helpParagraphs(std::string_view html);

// The character a reference such as "eacute", "#233" or "#xE9" stands for; 0 when unknown.
char32_t characterReference(std::string_view name);

} // namespace vx
