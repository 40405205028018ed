// The game's texts are UTF-8; a byte that starts no UTF-8 sequence is its Latin-1 character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utf8.h"

namespace vx {
namespace {

// Every byte that begins no well-formed sequence comes out as one code equal to that byte, and
// decoding goes on from the next byte. This covers cut, overlong, surrogate and beyond-Unicode
// sequences.
TEST(Utf8, DecodesValidSequencesAndReadsStrayBytesAsLatin1) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<char32_t> codes;
    } cases[] = {
        {"ascii", "Menu", {'M', 'e', 'n', 'u'}},
        {"two bytes", "\xC3\xA9t\xC3\xA9", {0xE9, 't', 0xE9}},
        {"three bytes", "\xE2\x80\xA6", {0x2026}},
        {"four bytes", "\xF0\x9F\x8E\xB2", {0x1F3B2}},
        {"latin-1 byte", "r\xE9sum\xE9", {'r', 0xE9, 's', 'u', 'm', 0xE9}},
        {"cut sequence", "a\xC3", {'a', 0xC3}},
        {"lone continuation", "\x80x", {0x80, 'x'}},
        {"overlong slash", "\xC0\xAF", {0xC0, 0xAF}},
        {"surrogate", "\xED\xA0\x80", {0xED, 0xA0, 0x80}},
        {"beyond unicode", "\xF4\x90\x80\x80", {0xF4, 0x90, 0x80, 0x80}},
        {"empty", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeUtf8(c.text), c.codes) << c.name;
}

TEST(Utf8, EncodesWhatItDecodes) {
    // The list spans the edges between encoded lengths, such as 0x7FF and 0x800, up to 0x10FFFF,
    // the last code point.
    for (char32_t code : {char32_t('A'), char32_t(0xE9), char32_t(0x7FF), char32_t(0x800),
                          char32_t(0x2026), char32_t(0xFFFD), char32_t(0x10000),
                          char32_t(0x10FFFF)}) {
        std::string text;
        appendUtf8(text, code);
        EXPECT_EQ(decodeUtf8(text), std::vector<char32_t>{code}) << static_cast<unsigned>(code);
    }
    std::string none;
    // Neither call may write a single byte.
    appendUtf8(none, 0xD800);
    appendUtf8(none, 0x110000);
    EXPECT_EQ(none, "") << "surrogates and values beyond Unicode are not characters";
}

// A multi-byte character goes as a whole, while a byte that is part of none, like the lone
// continuation byte after 'a', goes alone; an empty text stays empty.
TEST(Utf8, PopBackTakesAWholeCharacter) {
    struct Case {
        std::string text, left;
    } cases[] = {
        {"ab", "a"},
        {"a\xC3\xA9", "a"},
        {"\xE2\x80\xA6", ""},
        {"x\xF0\x9F\x8E\xB2", "x"},
        {"a\xE9", "a"},
        {"a\xA9", "a"},
        {"", ""},
    };
    for (Case c : cases) {
        // Copied, since popBackUtf8 changes its argument.
        std::string text = c.text;
        popBackUtf8(text);
        EXPECT_EQ(text, c.left) << c.text;
    }
}

} // namespace
} // namespace vx
