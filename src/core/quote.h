#pragma once
// Bad input shown back to the player: short, on one line, and never raw binary bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace vx {

// Bytes of a bad token shown in a message; longer tokens are cut and end with "...".
inline constexpr std::size_t quotedTokenLimit = 60;

// text between double quotes, at most maxBytes of it, with every byte that is not printable
// ASCII written as an escape (\n, \r, \t, \\, \" or \xNN) so a message stays one safe line.
std::string quoteToken(std::string_view text, std::size_t maxBytes = quotedTokenLimit);

// Text from a library (a decoder's reason, say) for a message: escaped like quoteToken(), cut to
// maxBytes with "...", without quotes.
std::string printableText(std::string_view text, std::size_t maxBytes);

// A file name for a message: escaped like quoteToken() but neither cut nor put in quotes.
std::string printablePath(std::string_view path);

} // namespace vx
