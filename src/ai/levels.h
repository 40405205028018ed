#pragma once
// Computer levels: how strongly a computer seat plays.
#include <string_view>

// beginner: a capture about half of the time, otherwise any live link at random.
// easy: the biggest capture; otherwise the cut that hands the opponent least at once.
// normal: the computer of the game's design.
// expert: the normal computer, then from kExpertHorizon live links a search to the end of the game.

namespace vx {

class Tgraphe;
class TArete;

enum class ComputerLevel { beginner, easy, normal, expert };

inline constexpr ComputerLevel kComputerLevels[] = {ComputerLevel::beginner, ComputerLevel::easy,
                                                    ComputerLevel::normal, ComputerLevel::expert};

// The expert searches to the end of the game once this many live links or fewer are left, and
// plays as the normal computer before.
inline constexpr int kExpertHorizon = 20;

// The level's name in settings and on the command line: "beginner", "easy", "normal", "expert".
const char* levelName(ComputerLevel level);
// Reads a level name; false (and level untouched) on an unknown name.
bool parseLevel(std::string_view name, ComputerLevel& level);

// The edge a computer of that level cuts, or none when no live edge is left.
TArete* chooseAreteAtLevel(const Tgraphe& board, ComputerLevel level);

} // namespace vx
