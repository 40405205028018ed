#pragma once
// The commands of vortalix3d-cli about game records: analyse, replay, and the records that
// play --record writes.
#include <iosfwd>

#include "cli/arguments.h"

namespace vx {
class MatchController;
}

namespace vx::cli {

// analyse FILE: every standing cut valued, then a summary per player.
int runAnalyse(const Arguments& args, std::ostream& out, std::ostream& err);
// replay FILE: the record move by move, with the scores.
int runReplay(const Arguments& args, std::ostream& out, std::ostream& err);
// Writes the finished game of play --record into the folder; false with one line on err.
bool recordPlayedGame(const Arguments& args, const MatchController& match, int game,
                      std::ostream& err);

} // namespace vx::cli
