/*
 * Turns an HTML help page into plain paragraphs with a hand-written scanner. helpParagraphs walks
 * the page once: comments and head, style, script and title elements are skipped, tag names go to
 * ParagraphBuilder, character references are decoded by characterReference, and every other byte
 * goes in as text. The builder folds whitespace and closes a paragraph on block tags.
 */
#include "menu/helppage.h"

#include <array>
#include <cctype>
#include <charconv>

#include "core/utf8.h"

namespace vx {

namespace {

// The named references of Latin-1, U+00A0 to U+00FF in order.
constexpr std::array<std::string_view, 96> latin1Names = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
    "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
    "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
    "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

struct NamedReference {
    std::string_view name;
    char32_t code;
};

constexpr NamedReference otherNames[] = {
    {"amp", '&'},         {"lt", '<'},          {"gt", '>'},          {"quot", '"'},
    {"apos", '\''},       {"hellip", 0x2026},   {"lsquo", 0x2018},    {"rsquo", 0x2019},
    {"ldquo", 0x201C},    {"rdquo", 0x201D},    {"ndash", 0x2013},    {"mdash", 0x2014},
    {"bull", 0x2022},     {"oelig", 0x0153},    {"OElig", 0x0152},    {"euro", 0x20AC},
    {"thinsp", 0x2009},   {"larr", 0x2190},     {"rarr", 0x2192},     {"uarr", 0x2191},
    {"darr", 0x2193}};

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Where the element's closing tag ends (past its '>'); the end of the page when it has none.
std::size_t skipElement(std::string_view html, std::size_t from, const std::string& name) {
    // The search runs on a lowercased copy, so </STYLE> ends a style element too.
    std::string rest = lower(html.substr(from));
    std::size_t close = rest.find("</" + name);
    if (close == std::string::npos)
        return html.size();
    std::size_t end = rest.find('>', close);
    return end == std::string::npos ? html.size() : from + end + 1;
}

// Accumulates one paragraph at a time in text_ and pushes it to paragraphs on flush; tag() decides
// where paragraphs break and what kind each one is.
class ParagraphBuilder {
  public:
    std::vector<HelpParagraph> paragraphs;

    // Whitespace never goes in directly: it only marks a space as waiting, and only after some
    // text, so leading whitespace is dropped and a run of it becomes one space.
    void text(char c) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            spaceWaiting_ = !text_.empty();
            return;
        }
        putSpace();
        text_.push_back(c);
    }

    void character(char32_t code) {
        putSpace();
        appendUtf8(text_, code);
    }

    void tag(const std::string& name, bool closing) {
        // A heading tag closes the paragraph before it; the opening tag sets the kind for the text
        // that follows, and the closing tag's flush ends it, after which the kind is text again.
        if (name == "h1" || (name.size() == 2 && name[0] == 'h' && name[1] >= '2' && name[1] <= '6')) {
            flush();
            if (!closing)
                kind_ = name == "h1" ? HelpParagraph::Kind::title : HelpParagraph::Kind::heading;
        } else if (name == "ul" || name == "ol") {
            flush();
            if (!closing)
                lists_.push_back(List{name == "ol", 0});
            else if (!lists_.empty())
                lists_.pop_back();
        } else if (name == "li" && !closing) {
            flush();
            // An item outside any list gets a bullet. Example: the third li of an ol gets "3. ".
            if (lists_.empty() || !lists_.back().numbered) {
                appendUtf8(text_, 0x2022);
                text_ += ' ';
            } else {
                text_ += std::to_string(++lists_.back().count) + ". ";
            }
        } else if (name == "tr") {
            flush();
        } else if ((name == "td" || name == "th") && !closing) {
            // Cells after the first of a row follow a dash.
            if (cells_++ > 0) {
                text_ += " ";
                appendUtf8(text_, 0x2014);
                // The waiting space puts one more space before the next cell's text, so <td>A<td>B
                // gives "A — B".
                spaceWaiting_ = true;
            }
            // One header cell makes the whole row a heading, since flush resets the kind only at
            // the next row.
            if (name == "th")
                kind_ = HelpParagraph::Kind::heading;
        } else if (name == "p" || name == "br" || name == "div" || name == "hr" ||
                   name == "table" || name == "main" || name == "body" || name == "section" ||
                   name == "li" || name == "dd" || name == "dt" || name == "blockquote" ||
                   name == "pre") {
            // Block tags, opening or closing, end the paragraph; a closing li reaches this branch
            // because the item branch above takes only opening ones.
            flush();
        }
    }

    void flush() {
        // An empty paragraph is never pushed, so runs of block tags add nothing.
        if (!text_.empty())
            paragraphs.push_back(HelpParagraph{kind_, text_});
        text_.clear();
        spaceWaiting_ = false;
        kind_ = HelpParagraph::Kind::text;
        cells_ = 0;
    }

  private:
    struct List {
        bool numbered;
        int count;
    };

    void putSpace() {
        if (spaceWaiting_ && !text_.empty() && text_.back() != ' ')
            text_ += ' ';
        spaceWaiting_ = false;
    }

    std::string text_;
    bool spaceWaiting_ = false;
    HelpParagraph::Kind kind_ = HelpParagraph::Kind::text;
    std::vector<List> lists_;
    int cells_ = 0;
};

} // namespace

char32_t characterReference(std::string_view name) {
    // Numeric form: decimal after '#', hex after '#x' or '#X'. Example: "#233" and "#xE9" both
    // give 0xE9.
    if (name.size() > 1 && name[0] == '#') {
        bool hex = name[1] == 'x' || name[1] == 'X';
        std::string_view digits = name.substr(hex ? 2 : 1);
        unsigned long value = 0;
        auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        // Empty, partial or overflowing digits, zero, values past the Unicode range and surrogates
        // all give 0, the same as an unknown name.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
            value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return 0;
        return static_cast<char32_t>(value);
    }
    // A name's index gives its code: "eacute" is entry 73, so 0xA0 + 73 = 0xE9.
    for (std::size_t i = 0; i < latin1Names.size(); ++i)
        if (latin1Names[i] == name)
            return static_cast<char32_t>(0xA0 + i);
    for (const NamedReference& r : otherNames)
        if (r.name == name)
            return r.code;
    return 0;
}

std::vector<HelpParagraph> helpParagraphs(std::string_view html) {
    ParagraphBuilder builder;
    std::size_t i = 0;
    while (i < html.size()) {
        char c = html[i];
        if (c == '<') {
            // A comment is skipped to its "-->"; an unclosed one ends the page.
            if (html.substr(i, 4) == "<!--") {
                std::size_t end = html.find("-->", i + 4);
                i = end == std::string_view::npos ? html.size() : end + 3;
                continue;
            }
            std::size_t end = html.find('>', i);
            // A '<' with no '>' after it ends the scan; the text so far is still flushed.
            if (end == std::string_view::npos)
                break;
            std::string_view inside = html.substr(i + 1, end - i - 1);
            i = end + 1;
            bool closing = !inside.empty() && inside[0] == '/';
            if (closing)
                inside.remove_prefix(1);
            std::size_t nameEnd = 0;
            // The name is the leading letters and digits, so "<br/>" reads as br and "<!DOCTYPE
            // html>" as an empty name, which tag ignores.
            while (nameEnd < inside.size() &&
                   std::isalnum(static_cast<unsigned char>(inside[nameEnd])))
                ++nameEnd;
            std::string name = lower(inside.substr(0, nameEnd));
            // What the head, styles and scripts hold is not for reading.
            if (!closing && (name == "head" || name == "style" || name == "script" ||
                             name == "title")) {
                i = skipElement(html, i, name);
                continue;
            }
            builder.tag(name, closing);
            continue;
        }
        if (c == '&') {
            std::size_t semi = html.find(';', i + 1);
            // A reference counts only when its ';' lies within ten bytes of the '&', a name of at
            // most nine characters; an unknown or longer one leaves the '&' as plain text.
            if (semi != std::string_view::npos && semi - i <= 10) {
                if (char32_t code = characterReference(html.substr(i + 1, semi - i - 1))) {
                    builder.character(code);
                    i = semi + 1;
                    continue;
                }
            }
        }
        builder.text(c);
        ++i;
    }
    builder.flush();
    return builder.paragraphs;
}

} // namespace vx
