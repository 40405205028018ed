#pragma once
// The board as plain text, for the command-line tool and hand-written test positions.
//
// Blank lines and lines starting with '#' are comments. The first other line is the planet
// count N (1..1000); every further one is an edge in board order, "i j" for a live edge and
// "i j x" for a removed one, i being its sommet1. A comment "# planet k x y z" places planet k
// at (x, y, z); unplaced planets sit at the origin.
#include <iosfwd>
#include <memory>
#include <string>

#include "board/graphe.h"

namespace vx {

inline constexpr int maxBoardTextPlanets = 1000;

struct BoardTextResult {
    // The board read, or none when the text is bad.
    std::unique_ptr<Tgraphe> board;
    // Empty on success; otherwise "line <n>: <what is wrong>".
    std::string error;
};

// Reads one board. Bad text gives an error naming its line, never an exception.
BoardTextResult readBoardText(std::istream& in);
BoardTextResult readBoardText(const std::string& text);
// Writes the board so that readBoardText gives back the same edges, flags and positions.
void writeBoardText(const Tgraphe& board, std::ostream& out);
std::string boardText(const Tgraphe& board);

} // namespace vx
