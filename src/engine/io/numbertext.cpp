/*
 * Converts settings text to int and double and back with std::from_chars and std::to_chars, so the
 * user's locale plays no part. parseInteger takes the sign and any hex prefix itself, then
 * range-checks the result into int. Both parsers leave value untouched on failure.
 */
#include "engine/io/numbertext.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vx {

namespace {

bool startsWithHexPrefix(std::string_view text) {
    return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

} // namespace

bool parseInteger(std::string_view text, int& value) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (startsWithHexPrefix(text)) {
        base = 16;
        text.remove_prefix(2);
    }
    // from_chars takes its own sign; one was already consumed, so a second one is refused.
    if (text.empty() || text[0] == '+' || text[0] == '-')
        return false;
    // The magnitude is parsed as long long so that "-2147483648" fits: 2147483648 negated is
    // INT_MIN, inside the range check. "-0x10" gives base 16, magnitude 16, value -16.
    long long magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue < std::numeric_limits<int>::min() ||
        signedValue > std::numeric_limits<int>::max()) {
        return false;
    }
    value = static_cast<int>(signedValue);
    return true;
}

bool parseReal(std::string_view text, double& value) {
    // from_chars refuses a leading '+' for reals, so one is dropped here and a second one is
    // refused; a '-' is left to from_chars.
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    if (text.empty() || text[0] == '+')
        return false;
    double parsed = 0;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    // "inf" and "nan" parse, but no setting means either.
    if (!std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

std::string formatReal(double value) {
    char buffer[64];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (error != std::errc())
        return "0";
    return std::string(buffer, end);
}

} // namespace vx
