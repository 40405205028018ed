// The help page as the viewer in the scene reads it, and the text view's line wrapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/textview.h"
#include "engine/io/textfile.h"
#include "menu/helppage.h"

namespace vx {
namespace {

using Kind = HelpParagraph::Kind;

// h1 becomes a title, h2, h3 and a table's header row become headings, and everything else becomes
// text.
TEST(HelpPage, MarkupBecomesParagraphs) {
    // In the cases, runs of spaces, newlines and tabs fold to one space, and ordered items are
    // numbered from 1. Table cells are joined by an em dash, an unknown reference such as &bogus;
    // or an unterminated &amp stays literal, and a trailing unclosed "<p" is dropped.
    struct Case {
        const char* name;
        std::string html;
        std::vector<HelpParagraph> expected;
    } cases[] = {
        {"head, style and script left out",
         "<html><head><title>T</title><style>p{}</style></head><body><script>x<y</script>"
         "<p>Text</p></body></html>",
         {{Kind::text, "Text"}}},
        {"headings", "<h1>Game</h1><h2>Rules</h2><h3>More</h3>",
         {{Kind::title, "Game"}, {Kind::heading, "Rules"}, {Kind::heading, "More"}}},
        {"whitespace folded", "<p>  two\n   words\t here </p>", {{Kind::text, "two words here"}}},
        {"inline tags kept in the line", "<p>Press <b>New</b> <kbd>Esc</kbd>.</p>",
         {{Kind::text, "Press New Esc."}}},
        {"bullets and numbers",
         "<ul><li>one</li><li>two</li></ul><ol><li>first</li><li>second</li></ol>",
         {{Kind::text, "\u2022 one"},
          {Kind::text, "\u2022 two"},
          {Kind::text, "1. first"},
          {Kind::text, "2. second"}}},
        {"table rows",
         "<table><tr><th>Action</th><th>Effect</th></tr><tr><td>Wheel</td><td>zoom</td></tr>"
         "</table>",
         {{Kind::heading, "Action \u2014 Effect"}, {Kind::text, "Wheel \u2014 zoom"}}},
        {"references",
         "<p>&Agrave; l'&eacute;cran &amp; &lt;b&gt; &#233;t&#xE9; &hellip; &bogus; &amp</p>",
         {{Kind::text, "\u00C0 l'\u00E9cran & <b> \u00E9t\u00E9 \u2026 &bogus; &amp"}}},
        {"comments", "<p>a<!-- <p>hidden</p> -->b</p>", {{Kind::text, "ab"}}},
        {"line break", "<p>one<br>two</p>", {{Kind::text, "one"}, {Kind::text, "two"}}},
        {"unclosed tag at the end", "<p>text</p><p", {{Kind::text, "text"}}},
    };
    // Each case's whole paragraph list is compared at once, and the case's name appears in the
    // failure message.
    for (const Case& c : cases)
        EXPECT_EQ(helpParagraphs(c.html), c.expected) << c.name;
}

// The name is the part between '&' and ';', with '#' or '#x' for numbers. Results of 0 cover what
// is not a valid reference: #0, the surrogate #xD800, #x110000 beyond the last code point, the
// trailing letter in #12a, an unknown name and the empty name.
TEST(HelpPage, CharacterReferences) {
    struct Case {
        const char* name;
        char32_t code;
    } cases[] = {{"nbsp", 0xA0},   {"eacute", 0xE9}, {"Eacute", 0xC9}, {"yuml", 0xFF},
                 {"ecirc", 0xEA},  {"ccedil", 0xE7}, {"#65", 'A'},     {"#x41", 'A'},
                 {"#X2026", 0x2026}, {"rsquo", 0x2019}, {"#0", 0},     {"#xD800", 0},
                 {"#x110000", 0},  {"#12a", 0},      {"nosuch", 0},    {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(characterReference(c.name), c.code) << c.name;
}

// The shipped pages read as text: both titled, with their sections, and nothing of the markup.
TEST(HelpPage, TheGamesPagesReadAsText) {
    for (const char* name : {"english", "francais"}) {
        std::string html;
        // readTextFile fills html and reports whether the file was read.
        ASSERT_TRUE(readTextFile(std::string(VX_ASSETS_DIR) + "/doc/help_" + name + ".html", html));
        std::vector<HelpParagraph> page = helpParagraphs(html);
        ASSERT_GT(page.size(), 20u) << name;
        EXPECT_EQ(page[0], (HelpParagraph{Kind::title, "Vortalix 3D"})) << name;
        int headings = 0;
        for (const HelpParagraph& p : page) {
            headings += p.kind == Kind::heading;
            // No '<' or '&' may be left, so every tag and every reference in the shipped pages
            // must be one the reader consumes; an unknown reference would stay literal.
            EXPECT_EQ(p.text.find('<'), std::string::npos) << name << ": " << p.text;
            EXPECT_EQ(p.text.find("&"), std::string::npos) << name << ": " << p.text;
        }
        EXPECT_GE(headings, 3) << name;
    }
}

TEST(TextWrap, LinesBreakAtSpacesWithinTheWidth) {
    // Every character 10 pixels wide.
    auto measure = [](const std::string& s) {
        float w = 0;
        for (unsigned char c : s)
            if ((c & 0xC0) != 0x80) w += 10;
        return w;
    };
    // "one two" measures 70 and fits in 80, while "one two three" measures 130, so the line breaks
    // at the last space. "abcdefghij" at width 40 is cut every four characters. At width 5 each
    // line still takes one character, so wrapping always makes progress. An empty text gives one
    // empty line.
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"fits", "one two", 100, {"one two"}},
        {"breaks at the last space", "one two three", 80, {"one two", "three"}},
        {"spaces dropped at the break", "one   two", 40, {"one", "two"}},
        {"long word cut", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"accents count as one", "\u00E9t\u00E9 \u00E9t\u00E9", 30, {"\u00E9t\u00E9", "\u00E9t\u00E9"}},
        {"empty", "", 50, {""}},
        {"narrower than a character", "ab", 5, {"a", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapText(c.text, c.width, measure), c.lines) << c.name;
}

} // namespace
} // namespace vx
