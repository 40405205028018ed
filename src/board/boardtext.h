#pragma once
// The board as plain text, for the command-line tool and hand-written test positions.
//
// Lines end with LF, CR LF or CR. Blank lines and lines starting with '#' are comments. The first other line is the planet
// count N (1..1000); every further one (10000 at most) is an edge in board order, "i j" for a live edge and
// "i j x" for a removed one, i being its sommet1. A comment "# planet k x y z" places planet k
// at (x, y, z); unplaced planets sit at the origin.
#include <iosfwd>
#include <memory>
#include <string>

#include "board/graphe.h"

namespace vx {

inline constexpr int maxBoardTextPlanets = 1000;
// Far above any generated board; keeps the computer's look-ahead on a read board to a moment.
inline constexpr int maxBoardTextEdges = 10000;

// Longer text is refused before it fills the memory (standard input may never end).
inline constexpr std::size_t maxBoardTextBytes = 64u << 20;

struct BoardTextResult {
    // The board read, or none when the text is bad.
    std::unique_ptr<Tgraphe> board;
    // Empty on success; otherwise "line <n>: <what is wrong>", or what is wrong with the whole
    // text (too long). Bad tokens are quoted short and escaped.
    std::string error;
};

// Reads one board. Bad text gives an error naming its line, never an exception.
BoardTextResult readBoardText(std::istream& in);
BoardTextResult readBoardText(const std::string& text);
// Writes the board so that readBoardText gives back the same edges, flags and positions.
void writeBoardText(const Tgraphe& board, std::ostream& out);
std::string boardText(const Tgraphe& board);

} // namespace vx
