/*
 * Tests the text conversions of the settings file: parseInteger and parseReal accept only a whole
 * string in their format and, on any failure, return false and leave the output untouched;
 * formatReal writes a double in general notation that parseReal reads back.
 */
#include <gtest/gtest.h>

#include "engine/io/numbertext.h"

namespace vx {
namespace {

TEST(NumberText, IntegersInDecimalOrHexadecimal) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Accepted: an optional sign, then decimal digits or 0x/0X hex digits, fitting in int.
    // "0x80000000" is 2147483648 and fails rather than wrapping; spaces, doubled signs, a sign
    // after "0x" and trailing characters fail.
    const Case cases[] = {
        {"0", true, 0},
        {"4000", true, 4000},
        {"-7", true, -7},
        {"+7", true, 7},
        {"0x7D0", true, 2000},
        {"0X7d0", true, 2000},
        {"-0x10", true, -16},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"0x7FFFFFFF", true, 2147483647},
        {"2147483648", false, 0},
        {"0x80000000", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"0x", false, 0},
        {"12a", false, 0},
        {"1.5", false, 0},
        {" 12", false, 0},
        {"--1", false, 0},
        {"+-1", false, 0},
        {"0x-1", false, 0},
        {"$10", false, 0},
        {"abc", false, 0},
    };
    for (const Case& c : cases) {
        // 12345 is a value no case produces, so a failed parse that wrote anything would show.
        int value = 12345;
        EXPECT_EQ(parseInteger(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : 12345) << c.text;
    }
}

TEST(NumberText, RealsWithAPointOnly) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // An exponent is accepted, a decimal comma, inf and nan are not.
    const Case cases[] = {
        {"0.5", true, 0.5},    {"1", true, 1.0},      {"-3", true, -3.0}, {"1.5", true, 1.5},
        {"+0.25", true, 0.25}, {"1e-3", true, 0.001}, {"0,5", false, 0},  {"", false, 0},
        {"abc", false, 0},     {"inf", false, 0},     {"nan", false, 0},  {"0.5x", false, 0},
    };
    for (const Case& c : cases) {
        double value = 9.0;
        EXPECT_EQ(parseReal(c.text, value), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(value, c.ok ? c.value : 9.0) << c.text;
    }
}

TEST(NumberText, RealsWrittenInGeneralFormatAndReadBackExactly) {
    EXPECT_EQ(formatReal(0.5), "0.5");
    EXPECT_EQ(formatReal(1.0), "1");
    EXPECT_EQ(formatReal(0.0), "0");
    EXPECT_EQ(formatReal(0.0625), "0.0625");
    // Fifteen significant digits: the sum's trailing error is rounded away, and one third shows
    // fifteen threes.
    EXPECT_EQ(formatReal(0.1 + 0.2), "0.3");
    EXPECT_EQ(formatReal(1.0 / 3.0), "0.333333333333333");
    // These values are exact in binary within fifteen digits, so the round trip must give them
    // back unchanged.
    for (double v : {0.5, 0.4375, 1e-7, 123456.75}) {
        double back = -1;
        ASSERT_TRUE(parseReal(formatReal(v), back)) << v;
        EXPECT_DOUBLE_EQ(back, v);
    }
}

} // namespace
} // namespace vx
