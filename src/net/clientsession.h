#pragma once
// A player's or a spectator's side of an online match, without any socket: it greets the server,
// hosts, joins, rejoins or watches, keeps its own copy of the match made from the server's seed,
// applies each cut the server reports and stops when its board's digest differs from the
// server's. A playing session cuts with a computer level when its turn comes.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ai/levels.h"
#include "match/headlesshost.h"
#include "match/matchcontroller.h"
#include "net/protocol.h"

namespace vx::net {

// One end of a connection as the ENet transport drives it.
class Conversation {
  public:
    virtual ~Conversation() = default;
    virtual void connected() = 0;
    virtual void received(const std::uint8_t* data, std::size_t size) = 0;
    virtual void disconnected() = 0;
    // Messages to send, in order; taken away by the transport. What is queued while the
    // transport tells the conversation something goes out then; what is queued at another time
    // goes out at the transport's next service once the conversation has called ready().
    std::deque<std::vector<std::uint8_t>> outgoing;
    // Set once the conversation is over: the transport closes the connection.
    bool wantsClose = false;
    // Set by the transport when it has let the connection go and holds the conversation no
    // longer: from then on whoever owns the conversation may destroy it.
    bool released = false;
    // Queues a message and tells the transport there is something to send.
    void queue(std::vector<std::uint8_t> bytes) {
        outgoing.push_back(std::move(bytes));
        ready();
    }
    // Tells the transport this conversation has something to send or wants to close, so that
    // a transport with many conversations looks at this one alone.
    void ready() {
        if (readyList_ && !listedReady_) {
            listedReady_ = true;
            readyList_->push_back(this);
        }
    }

  private:
    friend class EnetClientPool;
    // The transport's list of conversations with something to send, and its connection, while
    // it holds this one.
    std::vector<Conversation*>* readyList_ = nullptr;
    bool listedReady_ = false;
    void* connection_ = nullptr;
};

enum class ClientGoal { host, join, rejoin, watch };

struct ClientOptions {
    std::string name = "player";
    ClientGoal goal = ClientGoal::host;
    // join, rejoin, watch: the match's code; rejoin: the seat's token. A join without a code
    // takes the one open match of the server (a friend's game that hosts it), and fails when
    // there are none or several.
    std::string code;
    std::uint64_t token = 0;
    int planets = 20;
    ComputerLevel level = ComputerLevel::normal;
    // Cut as soon as the turn comes; when false, the session names its cut at the turn and
    // whoever runs it sends it later with cutNow() (a player who thinks first).
    bool cutAtOnce = true;
    // Whether the session's board is laid out, for a game that shows it; a client without a
    // screen (the headless client, the load players) needs only its links.
    bool layOutBoard = true;
    // host, join: this player allows hints and take-backs; they are on when both players do.
    bool assists = false;
};

// What stopped a session, for the line shown to the player.
enum class Failure {
    none,
    unreachable,        // the connection never came
    lost,               // the connection went
    badMessage,         // the server sent bytes the reader refuses
    refused,            // the server closed the connection, with its reason (readCloseReason)
    shuttingDown,       // the server is closing
    diverged,           // the board here and the server's differ
    cutRefused,         // the server refused a cut this side thought it could make
    unexpected,         // a message out of its place
    noOpenMatch,        // a join without a code found no open match
    severalOpenMatches, // a join without a code found more than one
};

// What a session tells whoever runs it; every function does nothing unless overridden.
class ClientEvents {
  public:
    virtual ~ClientEvents() = default;
    virtual void hosted(const std::string& /*code*/) {}
    // The match's state arrived: at its start, on a rejoin or when watching.
    virtual void started(const std::string& /*code*/, int /*seat*/, std::uint64_t /*token*/) {}
    virtual void cutSent(int /*ply*/, int /*edge*/) {}
    virtual void cutMade(int /*ply*/, int /*seat*/, int /*edge*/, const std::int32_t* /*scores*/) {}
    // The seat's last cut, the match's cut number `ply`, was taken back; the seat is to move.
    virtual void takenBack(int /*ply*/, int /*seat*/, const std::int32_t* /*scores*/) {}
    virtual void paused(int /*seat*/, int /*secondsLeft*/) {}
    virtual void resumed() {}
    virtual void over(Ending, const std::int32_t* /*scores*/) {}
    // The session stopped on a fault: refused by the server, a bad message, a board that
    // disagrees, a lost connection.
    virtual void failed(const std::string& /*why*/) {}
};

class ClientSession final : public Conversation {
  public:
    enum class State { connecting, greeting, lobby, waiting, playing, watching, over, failed };
    ClientSession(ClientOptions options, ClientEvents& events);

    void connected() override;
    void received(const std::uint8_t* data, std::size_t size) override;
    void disconnected() override;

    State state() const { return state_; }
    bool done() const { return state_ == State::over || state_ == State::failed; }
    const std::string& failure() const { return failure_; }
    // What stopped the session, and what the server gave as its reason when it refused it.
    Failure failureKind() const { return failureKind_; }
    const std::string& refusal() const { return refusal_; }
    // Whether hints and take-backs are allowed in this match (both players allowed them).
    bool assists() const { return assists_; }
    // Sends the take-back of this side's last cut when the match allows take-backs, the other
    // side has not cut since, and nothing else is on its way; false otherwise. The match's
    // holder reports it as taken back, or refuses it when the other side's cut came first.
    bool takeBack();
    bool canTakeBack() const;
    // The session's copy of the match; no board before the state arrived.
    const MatchController& match() const { return match_; }
    int seat() const { return seat_; }
    bool paused() const { return paused_; }
    // Whether it is this side's turn and its cut waits for cutNow().
    bool cutWaiting() const { return cutWaiting_; }
    void cutNow();
    // Sends this side's cut of link `edge` (a person's choice) when it is this side's turn, the
    // match is not paused, no cut is on its way and the link is live here; false otherwise.
    bool cutLink(int edge);
    // The token that takes this side's seat back after a dropped connection (0 before the
    // match's state arrived, and for a spectator).
    std::uint64_t token() const { return token_; }
    Ending ending() const { return ending_; }

  private:
    void handle(const Message& m);
    void applyState(const Message& m);
    void applyCut(const Message& m);
    void applyTakeBack(const Message& m);
    void listed(const Message& m);
    void playIfOurTurn();
    void fail(Failure kind, const std::string& why);
    void send(const Message& m);

    ClientOptions options_;
    ClientEvents& events_;
    HeadlessHost host_;
    MatchController match_{host_};
    State state_ = State::connecting;
    std::string failure_;
    int seat_ = -1;
    bool paused_ = false;
    bool cutPending_ = false;
    bool cutWaiting_ = false;
    bool assists_ = false;
    bool takeBackPending_ = false;
    // Cuts of this side that a take-back of the other side overtook: the server refuses them,
    // and the refusals are expected.
    int overtakenCuts_ = 0;
    Failure failureKind_ = Failure::none;
    std::string refusal_;
    Ending ending_ = Ending::finished;
    std::uint64_t token_ = 0;
};

} // namespace vx::net
