#pragma once
// Square boolean matrix of the live links between planets, rows of one-byte booleans.
#include <cstdint>
#include <vector>

namespace vx {

using Tadjacency = std::vector<std::vector<std::uint8_t>>;

} // namespace vx
