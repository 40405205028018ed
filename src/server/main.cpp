// vortalix3d-server: holds many online matches at once, without graphics.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "core/version.h"
#include "net/enettransport.h"
#include "net/matchserver.h"
#include "server/serverarguments.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

// Where finished matches are handed over to be kept as game records. The server keeps none of
// its own yet: the record format plugs in here.
class FinishedMatchLog final : public vx::net::MatchRecorder {
  public:
    void matchFinished(const vx::net::FinishedMatch&) override {}
};

// Spectators and players waiting in the lobby come on top of two seats per match.
constexpr std::size_t kExtraConnections = 256;
// How long the loop waits for network events before it checks the stop request and deadlines.
constexpr int kServiceMilliseconds = 50;
// How long the clients get to hear the server is closing.
constexpr int kClosingMilliseconds = 2000;

} // namespace

int main(int argc, char** argv) {
    using namespace vx;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    server::ServerArguments a = server::parseServerArguments(args, error);
    if (a.help) {
        std::cout << server::serverUsage();
        return 0;
    }
    if (a.version) {
        std::cout << "vortalix3d-server " << gameVersion << '\n';
        return 0;
    }
    if (!error.empty()) {
        std::cerr << "vortalix3d-server: " << error << '\n' << server::serverUsage();
        return 2;
    }
    std::string openError;
    auto host = net::EnetServerHost::open(
        a.bindAddress, a.port, static_cast<std::size_t>(a.maxMatches) * 2 + kExtraConnections,
        openError);
    if (!host) {
        std::cerr << "vortalix3d-server: " << openError << '\n';
        return 1;
    }
    net::ServerOptions options;
    options.maxMatches = a.maxMatches;
    options.rejoinWindowMs = static_cast<std::int64_t>(a.rejoinSeconds) * 1000;
    options.codePrefix = a.codePrefix;
    net::MatchServer server(*host, options, [](const std::string& line) {
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    FinishedMatchLog records;
    server.setRecorder(&records);

    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    std::printf("listening address=%s port=%u max_matches=%d version=%s\n", a.bindAddress.c_str(),
                host->port(), a.maxMatches, gameVersion);
    std::fflush(stdout);
    while (!stopRequested)
        host->service(server, kServiceMilliseconds);
    server.shutdown();
    host->closeAll(server, kClosingMilliseconds);
    std::printf("stopped\n");
    std::fflush(stdout);
    return 0;
}
