#pragma once
// The authority over many online matches, without any socket: the transport hands it each
// connection's events and bytes, and it answers through the transport. It makes each match's
// board from a seed it sends, checks every cut against the turn and the board through the match
// controller, and sends each result with the digest of the board after it. Every message is read
// with the protocol's checks and checked against its place in the conversation; a bad one closes
// that connection alone, with a logged reason.
//
// Sections: transport and recording hooks; options; the server.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "match/matchcontroller.h"
#include "net/protocol.h"

namespace vx::net {

using ConnectionId = std::uint32_t;

// --- transport and recording hooks ---

class ServerTransport {
  public:
    virtual ~ServerTransport() = default;
    virtual void send(ConnectionId id, const std::vector<std::uint8_t>& bytes) = 0;
    // Closes the connection once what was sent to it has left.
    virtual void close(ConnectionId id) = 0;
};

// A match that ended, as it is handed over to be kept as a game record.
struct FinishedMatch {
    std::string code;
    std::uint64_t seed = 0;
    int planets = 0;
    std::array<std::string, 2> names;
    std::vector<CutRecord> cuts;
    std::array<std::int32_t, 2> scores{0, 0};
    Ending ending = Ending::finished;
};

// Where finished matches go (the game records); the server works without one.
class MatchRecorder {
  public:
    virtual ~MatchRecorder() = default;
    virtual void matchFinished(const FinishedMatch& match) = 0;
};

// --- options ---

struct ServerOptions {
    int maxMatches = 1000;
    // How long a dropped player has to come back before the match ends as abandoned.
    std::int64_t rejoinWindowMs = 60'000;
    // Messages a connection may send each second, and the burst it may send at once; beyond
    // them its messages wait in a queue, and a queue that grows past maxQueued drops it.
    double messagesPerSecond = 20;
    double burst = 40;
    std::size_t maxQueued = 64;
    // A connection that has not greeted by then is closed: it only holds a slot.
    std::int64_t greetingWindowMs = 10'000;
    // Refused cuts a player may send in one match before the connection is closed.
    int maxRefusedCuts = 8;
    // Put before every match code, naming this server when several share the players.
    std::string codePrefix;
    // Seeds the match codes and board seeds; 0 draws it from the system.
    std::uint64_t seed = 0;
};

// --- the server ---

class MatchServer {
  public:
    using LogLine = std::function<void(const std::string&)>;
    MatchServer(ServerTransport& transport, ServerOptions options, LogLine log);
    ~MatchServer();
    MatchServer(const MatchServer&) = delete;
    MatchServer& operator=(const MatchServer&) = delete;

    void setRecorder(MatchRecorder* recorder) { recorder_ = recorder; }

    // The transport's events; nowMs is a steady clock in milliseconds.
    void connected(ConnectionId id, const std::string& peer, std::int64_t nowMs);
    void received(ConnectionId id, const std::uint8_t* data, std::size_t size, std::int64_t nowMs);
    void disconnected(ConnectionId id, std::int64_t nowMs);
    // Reads queued messages as the rate allows and ends matches whose player did not come back.
    void tick(std::int64_t nowMs);
    // Tells every client the server is closing, ends every match (recorded as such) and closes
    // every connection.
    void shutdown();

    std::size_t matchCount() const { return matches_.size(); }
    std::size_t playingMatchCount() const;
    std::size_t connectionCount() const { return connections_.size(); }

  private:
    enum class Phase { greeting, lobby, waiting, playing, watching, closing };
    struct Match;
    struct Connection {
        ConnectionId id = 0;
        std::string peer;
        Phase phase = Phase::greeting;
        std::string name;
        Match* match = nullptr;
        int seat = -1;
        double tokens = 0;
        std::int64_t refilledAt = 0;
        bool slowed = false;
        std::deque<std::vector<std::uint8_t>> queue;
        int refusedCuts = 0;
        // Counted among the connections with a queue.
        bool counted = false;
        std::int64_t connectedAt = 0;
    };

    void read(Connection& c, const std::uint8_t* data, std::size_t size);
    void handle(Connection& c, const Message& m);
    void greet(Connection& c, const Message& m);
    void list(Connection& c);
    void host(Connection& c, const Message& m);
    void join(Connection& c, const Message& m);
    void watch(Connection& c, const Message& m);
    void rejoin(Connection& c, const Message& m);
    void cut(Connection& c, const Message& m);
    void takeBack(Connection& c, const Message& m);
    // Answers a cut or a take-back the match cannot make: a log line, cutRefused with the
    // refusal, and the connection closed once it has had too many counted.
    void refuse(Connection& c, const std::string& what, const std::string& why, int refusal,
                bool counted);
    void leave(Connection& c);
    // A player's connection is gone: the match waits for the player, or ends if not begun.
    void playerGone(Connection& c);
    void closeWith(Connection& c, const std::string& reason);
    void sendTo(Connection& c, const Message& m);
    void sendToMatch(Match& match, const Message& m);
    void sendState(Connection& c, Match& match);
    void endMatch(Match& match, Ending ending);
    std::string newCode();
    std::uint64_t newToken();
    void markQueued(Connection& c);
    void markAbsent(Match& match, int seat, bool absent);
    void log(const std::string& line) const;

    ServerTransport& transport_;
    ServerOptions options_;
    LogLine log_;
    MatchRecorder* recorder_ = nullptr;
    std::map<ConnectionId, Connection> connections_;
    std::map<std::string, std::unique_ptr<Match>> matches_;
    std::mt19937_64 draws_;
    std::random_device tokens_;
    // The time of the event being handled.
    std::int64_t now_ = 0;
    // Connections with messages waiting for their rate, and players away from started matches:
    // the tick looks no further while they are none.
    std::size_t queuedConnections_ = 0;
    std::size_t absentSeats_ = 0;
    std::int64_t greetingsCheckedAt_ = 0;
};

} // namespace vx::net
