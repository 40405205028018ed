/*
 * Escapes bytes for one-line messages: one helper writes each byte either as itself or as an
 * escape, and the three public functions differ only in quoting, cutting and how they treat the
 * double quote.
 */
#include "core/quote.h"

namespace vx {

namespace {

void appendEscaped(std::string& out, unsigned char c) {
    static const char digits[] = "0123456789abcdef";
    switch (c) {
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '"':
        out += "\\\"";
        return;
    default:
        break;
    }
    // Only printable ASCII passes as itself; any other byte becomes \x and two lowercase hex
    // digits, so 0xe9 shows as \xe9.
    if (c >= 0x20 && c < 0x7f) {
        out += static_cast<char>(c);
        return;
    }
    out += "\\x";
    out += digits[c >> 4];
    out += digits[c & 0xf];
}

} // namespace

std::string quoteToken(std::string_view text, std::size_t maxBytes) {
    std::string out = "\"";
    // The cut counts bytes, not characters, so a multi-byte UTF-8 character at the limit may be
    // split and shown as escapes.
    std::size_t shown = text.size() > maxBytes ? maxBytes : text.size();
    for (std::size_t i = 0; i < shown; ++i)
        appendEscaped(out, static_cast<unsigned char>(text[i]));
    out += '"';
    // The ellipsis follows the closing quote: a 100-byte token shows its first 60 bytes in quotes,
    // then "...".
    if (shown < text.size())
        out += "...";
    return out;
}

std::string printableText(std::string_view text, std::size_t maxBytes) {
    std::string out;
    std::size_t shown = text.size() > maxBytes ? maxBytes : text.size();
    for (std::size_t i = 0; i < shown; ++i) {
        // Unlike quoteToken(), a double quote stays bare here because the text is not wrapped in
        // quotes.
        if (text[i] == '"')
            out += '"';
        else
            appendEscaped(out, static_cast<unsigned char>(text[i]));
    }
    if (shown < text.size())
        out += "...";
    return out;
}

std::string printablePath(std::string_view path) {
    std::string out;
    for (char c : path) {
        // Quotes are fine inside a path shown bare.
        if (c == '"')
            out += c;
        else
            appendEscaped(out, static_cast<unsigned char>(c));
    }
    return out;
}

} // namespace vx
