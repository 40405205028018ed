/*
 * Decodes and encodes UTF-8 by hand. sequence() checks one sequence at a position and yields its
 * character, and both decodeUtf8() and popBackUtf8() rely on it, so invalid bytes get the same
 * one-byte Latin-1 reading everywhere.
 */
#include "core/utf8.h"

namespace vx {

namespace {

bool continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the valid sequence starting at text[i] and its character; 0 when invalid.
std::size_t sequence(std::string_view text, std::size_t i, char32_t& code) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
        code = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        // The lead byte fixes the length and gives its payload bits. min is the smallest character
        // that needs this length, so C0 80, which spells 0 in two bytes, is rejected as overlong.
        length = 2, code = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, code = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, code = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is invalid and is never read past the end.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if (!continuation(b))
            return 0;
        code = (code << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> codes;
    codes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = 0;
        std::size_t length = sequence(text, i, code);
        // An invalid byte stands for itself and decoding resumes at the next byte, so a lone E9
        // becomes U+00E9.
        if (length == 0) {
            codes.push_back(static_cast<unsigned char>(text[i]));
            ++i;
        } else {
            codes.push_back(code);
            i += length;
        }
    }
    return codes;
}

void appendUtf8(std::string& out, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return;
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

void popBackUtf8(std::string& text) {
    if (text.empty())
        return;
    // Step back over continuation bytes to a lead byte whose sequence ends at the end.
    std::size_t start = text.size() - 1;
    // At most three continuation bytes are stepped over, as many as a four-byte sequence has.
    while (start > 0 && text.size() - start < 4 &&
           continuation(static_cast<unsigned char>(text[start])))
        --start;
    char32_t code = 0;
    // When the bytes from start do not form one valid sequence ending exactly at the end, only the
    // last byte goes, which is the one character decodeUtf8 reads from such a byte.
    if (sequence(text, start, code) == text.size() - start)
        text.resize(start);
    else
        text.pop_back();
}

} // namespace vx
