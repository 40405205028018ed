#pragma once
// Numbers as the game's text files spell them, independent of the user's locale: integers in
// decimal or after "0x"/"0X" in hexadecimal, reals with a point as decimal separator.
#include <string>
#include <string_view>

namespace vx {

// The whole text must be the number: an optional sign, then decimal digits or 0x/0X and
// hexadecimal digits. False (value untouched) for anything else, overflow of int included.
bool parseInteger(std::string_view text, int& value);

// The whole text must be a finite decimal number with a point ("0.5", "-3", "1e2").
bool parseReal(std::string_view text, double& value);

// General format with up to 15 significant digits and a point: 0.5 gives "0.5", 1.0 gives "1".
std::string formatReal(double value);

} // namespace vx
