#pragma once
// The command line of vortalix3d-server, checked before anything listens.
#include <cstdint>
#include <string>
#include <vector>

namespace vx::server {

struct ServerArguments {
    bool help = false;
    bool version = false;
    std::uint16_t port = 0;
    bool portGiven = false;
    std::string bindAddress = "0.0.0.0";
    int maxMatches = 1000;
    int rejoinSeconds = 60;
    std::string codePrefix;
};

inline constexpr int kMaxMatchesLimit = 2000;

// Parses everything after the program name; error is one line naming the bad argument.
ServerArguments parseServerArguments(const std::vector<std::string>& args, std::string& error);
const char* serverUsage();

} // namespace vx::server
