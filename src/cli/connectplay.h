#pragma once
// `vortalix3d-cli play --connect HOST:PORT`: a headless client that plays an online match on a
// server with a computer level, hosting it (and printing its code), joining it by code,
// rejoining its seat or watching it.
#include <iosfwd>
#include <string>
#include <vector>

namespace vx::cli {

// Whether the command line asks for an online match (play with --connect).
bool wantsConnectedPlay(const std::vector<std::string>& args);
// Plays it; 0 when the match was played to its end, 1 when it ended otherwise or failed, 2 for
// bad arguments.
int runConnectedPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
const char* connectedPlayUsage();

} // namespace vx::cli
