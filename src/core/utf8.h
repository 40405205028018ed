#pragma once
// The game's texts are UTF-8. A byte that starts no valid UTF-8 sequence is read as the
// Latin-1 character of that value, so an older 8-bit text file still shows its accents.
#include <string>
#include <string_view>
#include <vector>

namespace vx {

// The characters of a text, in order.
std::vector<char32_t> decodeUtf8(std::string_view text);

// One character as UTF-8; nothing for a value beyond Unicode or a surrogate.
void appendUtf8(std::string& out, char32_t code);

// The text without its last character (a whole UTF-8 sequence, not its last byte).
void popBackUtf8(std::string& text);

} // namespace vx
