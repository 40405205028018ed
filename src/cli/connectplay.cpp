/*
 * Runs play --connect: parse checks its own options into ConnectArguments and picks the client's
 * goal from which of them were given, then a ClientSession is connected through an EnetClientPool
 * and the pool is serviced until the session is done or the timeout passes. PrintedEvents turns
 * each session event into one line on the output. The exit status is 2 for bad arguments, 1 for a
 * failed connection, a timeout, a failure or any ending but a finished game, and 0 otherwise.
 */
#include "cli/connectplay.h"

#include <charconv>
#include <ostream>

#include "core/quote.h"
#include "net/enettransport.h"

namespace vx::cli {

namespace {

struct ConnectArguments {
    std::string host;
    std::uint16_t port = 0;
    net::ClientOptions client;
    // One hour unless --timeout says otherwise.
    int timeoutSeconds = 3600;
};

template <typename T> bool parseNumber(const std::string& text, T low, T high, T& value) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be one number within [low, high]; on failure value is left unchanged.
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high)
        return false;
    value = v;
    return true;
}

// One line naming the bad argument, or empty.
std::string parse(const std::vector<std::string>& args, ConnectArguments& a) {
    // The flags are collected during the loop and their combinations checked after it; the loop
    // skips the first word.
    bool connectGiven = false, codeGiven = false, rejoinGiven = false, watch = false;
    for (std::size_t k = 1; k < args.size(); ++k) {
        const std::string& option = args[k];
        // --watch is the only option without a value.
        if (option == "--watch") {
            watch = true;
            continue;
        }
        // Anything else, a second "play" included, is rejected.
        if (option != "--connect" && option != "--as" && option != "--code" &&
            option != "--rejoin" && option != "--planets" && option != "--name" &&
            option != "--timeout")
            return "unexpected argument " + quoteToken(option) + " for play --connect";
        if (k + 1 >= args.size())
            return option + " needs a value";
        const std::string& value = args[++k];
        if (option == "--connect") {
            std::string error;
            if (!net::parseHostPort(value, a.host, a.port, error))
                return "--connect: " + quoteToken(value) + " " + error;
            connectGiven = true;
        } else if (option == "--as") {
            if (!parseLevel(value, a.client.level))
                return "--as: " + quoteToken(value) +
                       " is not a level (beginner, easy, normal, expert)";
        } else if (option == "--code") {
            if (!net::validCode(value))
                return "--code: " + quoteToken(value) + " is not a match code";
            a.client.code = value;
            codeGiven = true;
        } else if (option == "--rejoin") {
            // A low bound of 1 rejects a zero token.
            if (!parseNumber<std::uint64_t>(value, 1, UINT64_MAX, a.client.token))
                return "--rejoin: " + quoteToken(value) + " is not a token";
            rejoinGiven = true;
        } else if (option == "--planets") {
            if (!parseNumber(value, net::kMinOnlinePlanets, net::kMaxOnlinePlanets,
                             a.client.planets))
                return "--planets: " + quoteToken(value) + " is not a number 1..100";
        } else if (option == "--name") {
            if (!net::validName(value))
                return "--name: " + quoteToken(value) +
                       " is not 1 to 24 bytes without control bytes";
            a.client.name = value;
        } else {
            // Only --timeout reaches this branch.
            if (!parseNumber(value, 1, 86400, a.timeoutSeconds))
                return "--timeout: " + quoteToken(value) + " is not a number of seconds 1..86400";
        }
    }
    if (!connectGiven)
        return "play --connect needs HOST:PORT";
    if ((rejoinGiven || watch) && !codeGiven)
        return "--rejoin and --watch need --code";
    if (rejoinGiven && watch)
        return "--rejoin and --watch exclude each other";
    // Rejoin takes precedence, then watch, then join when only a code was given; with no code the
    // client hosts.
    a.client.goal = rejoinGiven ? net::ClientGoal::rejoin
                    : watch     ? net::ClientGoal::watch
                    : codeGiven ? net::ClientGoal::join
                                : net::ClientGoal::host;
    return {};
}

// Prints what happens, one line each.
class PrintedEvents final : public net::ClientEvents {
  public:
    explicit PrintedEvents(std::ostream& out) : out_(out) {}
    // std::endl flushes every line, so each event shows as soon as it happens even when the output
    // is a pipe.
    void hosted(const std::string& code) override { out_ << "hosted " << code << std::endl; }
    void started(const std::string& code, int seat, std::uint64_t token) override {
        out_ << "match " << code << " seat " << seat << " token " << token << std::endl;
    }
    void cutMade(int ply, int seat, int edge, const std::int32_t* scores) override {
        // Plies and seats arrive counted from 0 and print from 1: ply 0 by seat 1 prints "cut 1 by
        // player 2".
        out_ << "cut " << ply + 1 << " by player " << seat + 1 << ": link " << edge << ", score "
             << scores[0] << "-" << scores[1] << std::endl;
    }
    void paused(int seat, int secondsLeft) override {
        out_ << "paused: player " << seat + 1 << " is away, " << secondsLeft << " s to rejoin"
             << std::endl;
    }
    void resumed() override { out_ << "resumed" << std::endl; }
    void over(net::Ending ending, const std::int32_t* scores) override {
        static const char* const endings[] = {"game over", "match abandoned", "match left",
                                              "server closed"};
        // The Ending's value indexes this array, so its four texts follow the enum's order.
        out_ << endings[static_cast<int>(ending)] << ": " << scores[0] << "-" << scores[1]
             << std::endl;
    }

  private:
    std::ostream& out_;
};

} // namespace

bool wantsConnectedPlay(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "play")
        return false;
    // The whole command line is searched, so --connect anywhere after play selects this parser.
    for (const std::string& a : args)
        if (a == "--connect")
            return true;
    return false;
}

int runConnectedPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ConnectArguments a;
    std::string bad = parse(args, a);
    if (!bad.empty()) {
        err << "vortalix3d-cli: " << bad << '\n';
        // The same status 2 that exitBadInput gives in the other commands.
        return 2;
    }
    PrintedEvents events(out);
    // Nothing here shows the board: its links are all the play needs.
    a.client.layOutBoard = false;
    net::ClientSession session(a.client, events);
    net::EnetClientPool pool(1);
    std::string error;
    if (!pool.connect(a.host, a.port, session, error)) {
        err << "vortalix3d-cli: " << printableText(a.host, 80) << ": " << error << '\n';
        return 1;
    }
    // The cast makes the multiplication 64-bit; the default 3600 s puts the deadline 3 600 000 ms
    // ahead.
    const std::int64_t deadline =
        net::steadyMilliseconds() + static_cast<std::int64_t>(a.timeoutSeconds) * 1000;
    while (!session.done() && net::steadyMilliseconds() < deadline)
        pool.service(50);
    // Lets the last messages (a leave, the disconnection) reach the server.
    for (int k = 0; k < 10 && pool.connectionCount() > 0; ++k)
        pool.service(20);
    // A timeout is checked before the session's failure state.
    if (!session.done()) {
        err << "vortalix3d-cli: no end of the match within " << a.timeoutSeconds << " s\n";
        return 1;
    }
    if (session.state() == net::ClientSession::State::failed) {
        err << "vortalix3d-cli: " << session.failure() << '\n';
        return 1;
    }
    // Only Ending::finished gives 0; any other ending gives 1.
    return session.ending() == net::Ending::finished ? 0 : 1;
}

const char* connectedPlayUsage() {
    // Printed by main after usageText, under an "online:" heading.
    return "  play --connect HOST:PORT [--as LEVEL] [--code C [--rejoin TOKEN | --watch]]\n"
           "       [--planets N] [--name NAME] [--timeout SECONDS]\n"
           "      plays an online match on a server with a computer level (normal):\n"
           "      without --code it hosts a match of N planets (20) and prints its code; with\n"
           "      --code it joins that match, --rejoin takes its seat back with the token\n"
           "      printed at the start, --watch follows it\n";
}

} // namespace vx::cli
