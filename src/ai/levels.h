#pragma once
// Computer levels: how strongly a computer seat plays.
#include <string_view>

namespace vx {

class Tgraphe;
class TArete;

enum class ComputerLevel { beginner, easy, normal, expert };

// The level's name in settings and on the command line: "beginner", "easy", "normal", "expert".
const char* levelName(ComputerLevel level);
// Reads a level name; false (and level untouched) on an unknown name.
bool parseLevel(std::string_view name, ComputerLevel& level);

// The edge a computer of that level cuts, or none when no live edge is left.
TArete* chooseAreteAtLevel(const Tgraphe& board, ComputerLevel level);

} // namespace vx
