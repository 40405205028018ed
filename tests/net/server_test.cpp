// The server and the clients' sessions joined in memory: whole matches, the conversation's
// order, the rate limit, rejoining and abandoning, a board that disagrees. The clock is the
// test's, so the rejoin window and the rate run the same on a busy machine.
//
// Sections: the wire in memory; whole matches; the conversation and the rate; dropped players;
// a silent connection, refused cuts, a board that disagrees, the shutdown.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "match/headlesshost.h"
#include "net/clientsession.h"
#include "net/digest.h"
#include "net/matchserver.h"

namespace vx::net {
namespace {

// --- the wire in memory ---

// Records what a session reports.
struct Seen final : ClientEvents {
    // Set by hosted and again by started, so a host and a joiner both end up holding the match's
    // code; Pair reads the host's copy to build its joiner.
    std::string code;
    // The seat token from started; the rejoin test offers it, or it plus one, to claim a seat
    // back.
    std::uint64_t token = 0;
    int cuts = 0;
    // Stays -1 until a pause is reported, so a test can tell that no pause came.
    int pausedSeat = -1;
    int resumes = 0;
    // Empty until the match is over; tests check both which ending came and whether any ending
    // came at all.
    std::optional<Ending> ending;
    std::string failure;
    void hosted(const std::string& c) override { code = c; }
    void started(const std::string& c, int, std::uint64_t t) override { code = c, token = t; }
    void cutMade(int, int, int, const std::int32_t*) override { ++cuts; }
    void takenBack(int, int seat, const std::int32_t*) override { takenBackBy.push_back(seat); }
    // Each take-back's seat in the order reported, so a test can compare the whole sequence.
    std::vector<int> takenBackBy;
    void paused(int seat, int) override { pausedSeat = seat; }
    void resumed() override { ++resumes; }
    void over(Ending e, const std::int32_t*) override { ending = e; }
    void failed(const std::string& why) override { failure = why; }
};

// Collects every match the server hands over at its end; tests count these entries to check that a
// match is recorded exactly once.
struct Recorded final : MatchRecorder {
    std::vector<FinishedMatch> matches;
    void matchFinished(const FinishedMatch& m) override { matches.push_back(m); }
};

// The network in memory: a connection is a session or raw bytes the test writes.
class Wire final : public ServerTransport {
  public:
    // The server gets this object as its transport and a logger that keeps every line, so tests
    // can search the log for close reasons.
    explicit Wire(ServerOptions options = generous())
        : server(*this, withSeed(options), [this](const std::string& l) { log.push_back(l); }) {
        // recorded is declared before server, so it is built before and destroyed after the server
        // that is given its address.
        server.setRecorder(&recorded);
    }
    // The computers answer at once and the clock stands still: the rate limit is out of the
    // way unless a test sets it.
    static ServerOptions generous() {
        ServerOptions o;
        // A burst of a million never runs dry while the clock stands still, so only tests that
        // pass their own options meet the rate limit.
        o.burst = 1e6;
        return o;
    }
    static ServerOptions withSeed(ServerOptions o) {
        // Applied to every options passed in, including a test's own, so each run draws the same
        // boards.
        o.seed = 1234;
        return o;
    }
    void send(ConnectionId id, const std::vector<std::uint8_t>& bytes) override {
        // Replies are only queued here; pump hands them to a session, while a raw connection's
        // replies stay for the test to read.
        inbox[id].push_back(bytes);
    }
    // Closing waits for the next pump round, which tells both the server and the session.
    void close(ConnectionId id) override { closing.insert(id); }

    ConnectionId attach(Conversation* c) {
        // Ids start at 1 and are never reused, so an id in closed refers to one connection only.
        ConnectionId id = next++;
        sessions[id] = c;
        // The server learns of the connection before the session does, so whatever the session
        // queues on connected waits in its outgoing queue for the next pump.
        server.connected(id, "127.0.0.1:" + std::to_string(id), now);
        // A null session stands for a raw connection the test drives by hand.
        if (c)
            c->connected();
        return id;
    }
    void raw(ConnectionId id, std::vector<std::uint8_t> bytes) {
        // Delivered to the server at once at the current clock, without a pump; the server's
        // answers wait in inbox.
        server.received(id, bytes.data(), bytes.size(), now);
    }
    // A connection lost without a word (a killed client).
    void cutOff(ConnectionId id) {
        // The session is forgotten first so pump delivers it nothing more, and unlike a close it
        // is never told it was disconnected.
        sessions.erase(id);
        server.disconnected(id, now);
    }
    // Carries messages both ways until nothing moves, or for that many rounds.
    void pump(int rounds = 0) {
        // With no count the loop runs until a round moves nothing, capped at 100000 rounds; with a
        // count it stops after that many rounds even while messages still move, which is how tests
        // halt a match midway.
        for (int round = 0; round < (rounds > 0 ? rounds : 100000); ++round) {
            // Ticked first in each round so timeouts and waiting, rate-limited messages are
            // handled at the current clock.
            server.tick(now);
            bool moved = false;
            // Sessions are drained in id order, so within a round the host's messages reach the
            // server before its joiner's.
            for (auto& [id, c] : sessions) {
                if (!c)
                    continue;
                while (!c->outgoing.empty()) {
                    auto b = std::move(c->outgoing.front());
                    c->outgoing.pop_front();
                    server.received(id, b.data(), b.size(), now);
                    moved = true;
                }
            }
            for (auto& [id, queue] : inbox) {
                while (!queue.empty()) {
                    auto b = std::move(queue.front());
                    queue.pop_front();
                    // Every delivered message is also kept, raw connections included, so kinds can
                    // list them afterwards.
                    delivered[id].push_back(b);
                    auto s = sessions.find(id);
                    if (s != sessions.end() && s->second)
                        s->second->received(b.data(), b.size());
                    moved = true;
                }
            }
            // Iterates a copy because each id is erased from closing inside the loop.
            for (ConnectionId id : std::set<ConnectionId>(closing)) {
                closing.erase(id);
                auto s = sessions.find(id);
                // Looked up before erasing, so the session can still be told after the server has
                // forgotten the connection.
                Conversation* c = s == sessions.end() ? nullptr : s->second;
                sessions.erase(id);
                server.disconnected(id, now);
                if (c)
                    c->disconnected();
                closed.insert(id);
                moved = true;
            }
            // A round in which nothing was sent, delivered or closed means the conversation has
            // come to rest.
            if (!moved)
                return;
        }
        // Reached only when the loop ran out: expected for a bounded pump, a failure for an
        // unbounded one.
        if (rounds == 0)
            FAIL() << "the conversation never came to rest";
    }
    bool logHas(const std::string& text) const {
        for (const auto& l : log)
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }
    // The kinds delivered to a connection, in order.
    std::vector<MessageKind> kinds(ConnectionId id) {
        std::vector<MessageKind> k;
        // The first byte of each delivered message is read as its kind.
        for (const auto& b : delivered[id])
            k.push_back(static_cast<MessageKind>(b.at(0)));
        return k;
    }

    // Starts at 1000 and moves only when a test adds to it, so timeouts and refills happen exactly
    // where a test steps the clock.
    std::int64_t now = 1000;
    Recorded recorded;
    MatchServer server;
    std::vector<std::string> log;
    // A null entry is a raw connection.
    std::map<ConnectionId, Conversation*> sessions;
    std::map<ConnectionId, std::deque<std::vector<std::uint8_t>>> inbox;
    std::map<ConnectionId, std::vector<std::vector<std::uint8_t>>> delivered;
    std::set<ConnectionId> closing, closed;
    ConnectionId next = 1;
};

// --- whole matches ---

ClientOptions as(ClientGoal goal, ComputerLevel level, const std::string& code = {}) {
    ClientOptions o;
    o.goal = goal;
    o.level = level;
    o.code = code;
    return o;
}

std::vector<std::uint8_t> wire(const Message& m) {
    return encode(m);
}

// Defaults to the current version; a test passes another to provoke a refusal.
Message hello(std::uint16_t version = kProtocolVersion) {
    Message m;
    m.kind = MessageKind::hello;
    m.version = version;
    m.text = "tester";
    return m;
}

// A hosted match and its joined opponent; the match has started when it returns.
struct Pair {
    // The host is attached and pumped first so its code is known; the joiner is only attached, not
    // pumped, so each test chooses when the join reaches the server.
    Pair(Wire& w, ComputerLevel first, ComputerLevel second, int planets = 20)
        : host(hostOptions(first, planets), hostSeen) {
        hostId = w.attach(&host);
        w.pump();
        // Built on the heap because its options need the code, which exists only after the first
        // pump.
        join =
            std::make_unique<ClientSession>(as(ClientGoal::join, second, hostSeen.code), joinSeen);
        joinId = w.attach(join.get());
    }
    static ClientOptions hostOptions(ComputerLevel level, int planets) {
        ClientOptions o = as(ClientGoal::host, level);
        o.planets = planets;
        return o;
    }
    // Declared before the sessions, so each Seen is built before the session given it and
    // destroyed after it.
    Seen hostSeen, joinSeen;
    ClientSession host;
    std::unique_ptr<ClientSession> join;
    ConnectionId hostId = 0, joinId = 0;
};

TEST(Server, WholeMatchesEndTheSameForBothPlayersAndAreHandedOverForRecording) {
    struct Case {
        ComputerLevel first, second;
        int planets;
    };
    // Boards of 8, 20 and 100 planets, each pairing two different levels.
    const Case cases[] = {{ComputerLevel::beginner, ComputerLevel::expert, 8},
                          {ComputerLevel::normal, ComputerLevel::easy, 20},
                          {ComputerLevel::expert, ComputerLevel::normal, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.planets);
        Wire w;
        Pair p(w, c.first, c.second, c.planets);
        Seen watcherSeen;
        // The join, its welcome and the match's start; then a spectator comes.
        w.pump(2);
        ASSERT_EQ(p.join->state(), ClientSession::State::playing) << p.joinSeen.failure;
        ClientSession watcher(as(ClientGoal::watch, ComputerLevel::normal, p.hostSeen.code),
                              watcherSeen);
        w.attach(&watcher);
        // Unbounded, this pump runs the computer players to the end of the match.
        w.pump();
        ASSERT_EQ(p.host.state(), ClientSession::State::over) << p.hostSeen.failure;
        ASSERT_EQ(p.join->state(), ClientSession::State::over) << p.joinSeen.failure;
        EXPECT_EQ(watcher.state(), ClientSession::State::over) << watcherSeen.failure;
        EXPECT_EQ(p.hostSeen.ending, Ending::finished);
        // Equal digests mean host, joiner and spectator all hold the same board at the end.
        EXPECT_EQ(boardDigest(p.host.match()), boardDigest(p.join->match()));
        EXPECT_EQ(boardDigest(p.host.match()), boardDigest(watcher.match()));
        const Tgraphe& board = *p.host.match().board();
        // A finished match has every link cut, so its record holds one cut per link of the board.
        EXPECT_EQ(board.liveAreteCount(), 0);
        ASSERT_EQ(w.recorded.matches.size(), 1u);
        const FinishedMatch& f = w.recorded.matches[0];
        EXPECT_EQ(f.ending, Ending::finished);
        EXPECT_EQ(f.cuts.size(), board.listAretes.size());
        // Each seat's score is checked against that seat's own session.
        EXPECT_EQ(f.scores[0], p.host.match().score(0));
        EXPECT_EQ(f.scores[1], p.join->match().score(1));
        // The server keeps no match once it has ended and been handed over.
        EXPECT_EQ(w.server.matchCount(), 0u);
    }
}

TEST(Server, ABoardWithoutALinkIsOverAtOnce) {
    Wire w;
    // A board of one planet has no link to cut, so the match ends the moment it starts, with an
    // empty record.
    Pair p(w, ComputerLevel::normal, ComputerLevel::normal, 1);
    w.pump();
    EXPECT_EQ(p.hostSeen.ending, Ending::finished);
    EXPECT_EQ(p.joinSeen.ending, Ending::finished);
    ASSERT_EQ(w.recorded.matches.size(), 1u);
    EXPECT_TRUE(w.recorded.matches[0].cuts.empty());
}

// --- the conversation and the rate ---

TEST(Server, AMessageOutOfPlaceClosesOnlyItsConnection) {
    Message cut;
    cut.kind = MessageKind::cut;
    Message host;
    host.kind = MessageKind::host;
    host.planets = 10;
    Message list;
    list.kind = MessageKind::list;
    Message welcome;
    welcome.kind = MessageKind::welcome;
    struct Case {
        const char* what;
        std::vector<std::vector<std::uint8_t>> sent;
        const char* reason;
    };
    // Each reason names the message's kind and the state it arrived in, as the server writes it to
    // the log.
    const Case cases[] = {
        {"a cut before the greeting", {wire(cut)}, "unexpected cut while greeting"},
        {"a second greeting", {wire(hello()), wire(hello())}, "unexpected hello while lobby"},
        {"a cut in the lobby", {wire(hello()), wire(cut)}, "unexpected cut while lobby"},
        {"hosting twice", {wire(hello()), wire(host), wire(host)}, "unexpected host while waiting"},
        {"a server's message", {wire(hello()), wire(welcome)}, "unexpected welcome while lobby"},
        {"bytes that are no message", {wire(hello()), {0xff, 1, 2}}, "bad message: kind 255"},
        {"a client of another version",
         {wire(hello(kProtocolVersion + 1))},
         "version mismatch: the server speaks version 2, the client version 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wire w;
        // Pair does not pump after attaching its joiner, so the pair's join is still undelivered
        // while the stranger talks.
        Pair p(w, ComputerLevel::normal, ComputerLevel::normal, 60);
        // The match stands still while the stranger talks: the join is delivered afterwards.
        ConnectionId stranger = w.attach(nullptr);
        for (const auto& b : c.sent)
            w.raw(stranger, b);
        w.pump();
        EXPECT_TRUE(w.closed.count(stranger));
        // The server quotes the reason in its log line after reason=".
        EXPECT_TRUE(w.logHas(std::string("reason=\"") + c.reason)) << w.log.back();
        ASSERT_FALSE(w.kinds(stranger).empty());
        // The refusal is the last thing the stranger receives before its close.
        EXPECT_EQ(w.kinds(stranger).back(), MessageKind::refused);
        // The refusal touches only the stranger: the pair's match still runs to a normal end and
        // the host keeps its connection.
        EXPECT_EQ(p.host.state(), ClientSession::State::over) << p.hostSeen.failure;
        EXPECT_EQ(p.hostSeen.ending, Ending::finished);
        EXPECT_FALSE(w.closed.count(p.hostId));
    }
}

TEST(Server, AClientSendingTooFastIsSlowedThenDropped) {
    ServerOptions o;
    // Ten per second, a burst of ten, and at most twenty waiting.
    o.messagesPerSecond = 10;
    o.burst = 10;
    o.maxQueued = 20;
    Wire w(o);
    Message list;
    list.kind = MessageKind::list;
    // 25 at once: 10 answered, 15 wait their turn and are answered as time passes.
    ConnectionId patient = w.attach(nullptr);
    w.raw(patient, wire(hello()));
    for (int k = 0; k < 25; ++k)
        w.raw(patient, wire(list));
    w.pump();
    EXPECT_TRUE(w.logHas("slowed conn=" + std::to_string(patient)));
    auto answered = [&] {
        int n = 0;
        for (MessageKind k : w.kinds(patient))
            n += k == MessageKind::matchList;
        return n;
    };
    // The hello takes one of the 10 tokens, so 9 of the 25 lists are answered at once and 16 wait,
    // within the queue of 20.
    EXPECT_EQ(answered(), 9);
    // The burst is refilled in a second and no further.
    w.now += 2000;
    w.pump();
    EXPECT_EQ(answered(), 19);
    // One more second refills 10, enough for the last 6: 19 + 6 = 25, and the connection stays
    // open.
    w.now += 1000;
    w.pump();
    EXPECT_EQ(answered(), 25);
    EXPECT_FALSE(w.closed.count(patient));
    // 40 at once overflow the queue.
    ConnectionId flood = w.attach(nullptr);
    // A hello and 39 lists: even a full burst of 10 and an empty queue of 20 hold only 30 of the
    // 40.
    for (int k = 0; k < 40; ++k)
        w.raw(flood, k == 0 ? wire(hello()) : wire(list));
    w.pump();
    EXPECT_TRUE(w.closed.count(flood));
    EXPECT_TRUE(w.logHas("reason=\"sending too fast\""));
}

// --- dropped players ---

TEST(Server, ADroppedPlayerRejoinsToTheExactStateAndTheMatchEnds) {
    Wire w2;
    Pair p(w2, ComputerLevel::normal, ComputerLevel::normal, 30);
    Seen& hostSeen = p.hostSeen;
    Seen& firstSeen = p.joinSeen;
    ClientSession& host = p.host;
    // The match starts and its first cuts are made; then the joiner is gone without a word.
    w2.pump(6);
    ASSERT_EQ(p.join->state(), ClientSession::State::playing) << firstSeen.failure;
    // cutOff tells only the server; the joiner's session is never told, as with a killed client.
    w2.cutOff(p.joinId);
    w2.pump();
    EXPECT_EQ(hostSeen.pausedSeat, 1);
    EXPECT_TRUE(host.paused());
    EXPECT_TRUE(w2.logHas("paused match=" + hostSeen.code + " seat=1"));
    const auto cutsBefore = host.match().cutHistory().size();
    // 59 seconds, one short of the 60 at which the abandon test shows the match ends, so the seat
    // is still held.
    w2.now += 59'000;
    w2.pump();
    // A paused match makes no cuts, not even the host's computer.
    EXPECT_EQ(host.match().cutHistory().size(), cutsBefore) << "cuts went on while paused";
    // A wrong token does not take the seat.
    Seen strangerSeen;
    ClientOptions wrong = as(ClientGoal::rejoin, ComputerLevel::normal, hostSeen.code);
    // One more than the real token, so it cannot match; the server answers that there is no match
    // to rejoin.
    wrong.token = firstSeen.token + 1;
    ClientSession stranger(wrong, strangerSeen);
    w2.attach(&stranger);
    w2.pump();
    EXPECT_EQ(stranger.state(), ClientSession::State::failed);
    EXPECT_NE(strangerSeen.failure.find("no match to rejoin"), std::string::npos);
    // The right one does, at the exact state, and the match plays to its end.
    Seen backSeen;
    ClientOptions back = as(ClientGoal::rejoin, ComputerLevel::normal, hostSeen.code);
    back.token = firstSeen.token;
    ClientSession rejoined(back, backSeen);
    w2.attach(&rejoined);
    // The rejoining session receives the board as it stood and plays on with the host to the end.
    w2.pump();
    EXPECT_EQ(hostSeen.resumes, 1);
    ASSERT_EQ(rejoined.state(), ClientSession::State::over) << backSeen.failure;
    EXPECT_EQ(backSeen.ending, Ending::finished);
    EXPECT_EQ(boardDigest(rejoined.match()), boardDigest(host.match()));
    // The token gives back the same seat the dropped joiner had.
    EXPECT_EQ(rejoined.seat(), 1);
}

TEST(Server, APlayerWhoDoesNotComeBackEndsTheMatchAsAbandoned) {
    Wire w;
    Seen hostSeen;
    ClientSession host(Pair::hostOptions(ComputerLevel::normal, 40), hostSeen);
    w.attach(&host);
    w.pump();
    // The joiner greets and joins by hand and then vanishes.
    ConnectionId joiner = w.attach(nullptr);
    w.raw(joiner, wire(hello()));
    Message join;
    join.kind = MessageKind::join;
    join.text = hostSeen.code;
    w.raw(joiner, wire(join));
    w.cutOff(joiner);
    w.pump();
    ASSERT_TRUE(host.paused());
    // 59 999 ms after the drop the match is still paused with no ending.
    w.now += 59'999;
    w.pump();
    EXPECT_FALSE(hostSeen.ending);
    // The 60 000th millisecond ends it as abandoned; it is recorded once and the server drops it.
    w.now += 1;
    w.pump();
    EXPECT_EQ(hostSeen.ending, Ending::abandoned);
    ASSERT_EQ(w.recorded.matches.size(), 1u);
    EXPECT_EQ(w.recorded.matches[0].ending, Ending::abandoned);
    EXPECT_EQ(w.server.matchCount(), 0u);
}

// --- a silent connection, refused cuts, a board that disagrees, the shutdown ---

TEST(Server, AConnectionThatNeverGreetsIsClosed) {
    Wire w;
    ConnectionId silent = w.attach(nullptr);
    // The second connection greets at once and must survive the same wait.
    ConnectionId greeted = w.attach(nullptr);
    w.raw(greeted, wire(hello()));
    // Nine seconds in, within the ten the server allows for a greeting.
    w.now += 9'000;
    w.pump();
    EXPECT_FALSE(w.closed.count(silent));
    // Eleven seconds in, past the limit.
    w.now += 2'000;
    w.pump();
    EXPECT_TRUE(w.closed.count(silent));
    EXPECT_TRUE(w.logHas("reason=\"no greeting within 10 s\""));
    EXPECT_FALSE(w.closed.count(greeted));
}

TEST(Server, CutsTheRulesRefuseAreAnsweredThenTheConnectionIsClosed) {
    Wire w;
    Seen hostSeen;
    ClientSession host(Pair::hostOptions(ComputerLevel::normal, 20), hostSeen);
    w.attach(&host);
    w.pump();
    // A raw joiner never cuts on its own, so after the host's opening cut the match waits on it.
    ConnectionId joiner = w.attach(nullptr);
    w.raw(joiner, wire(hello()));
    Message join;
    join.kind = MessageKind::join;
    join.text = hostSeen.code;
    w.raw(joiner, wire(join));
    w.pump();
    // The host opened and the pump let it play its first cut: it is the joiner's turn at ply 1.
    ASSERT_EQ(host.match().currentSeat(), 1);
    Message cut;
    cut.kind = MessageKind::cut;
    cut.ply = 1;
    // The host's first cut, so this link is already cut.
    cut.edge = host.match().cutHistory()[0].number; // cut already
    struct Case {
        int ply, edge;
        const char* reason;
    };
    // One refusal per rule: a link already cut, an edge that does not exist, and a cut at ply 0,
    // which was the host's turn.
    const Case cases[] = {{1, cut.edge, "the link is cut already"},
                          {1, 999, "no such link"},
                          {0, 0, "not that seat's turn"}};
    for (const Case& c : cases) {
        cut.ply = c.ply;
        cut.edge = c.edge;
        w.raw(joiner, wire(cut));
    }
    w.pump();
    // Three refusals are each answered with cutRefused while the connection stays open.
    EXPECT_FALSE(w.closed.count(joiner));
    int refusals = 0;
    for (MessageKind k : w.kinds(joiner))
        refusals += k == MessageKind::cutRefused;
    EXPECT_EQ(refusals, 3);
    // Six more copies of the last refused cut, nine in all, reach the server's limit; the joiner
    // is closed and, as with any drop, the host's match pauses.
    for (int k = 0; k < 6; ++k)
        w.raw(joiner, wire(cut));
    w.pump();
    EXPECT_TRUE(w.closed.count(joiner));
    EXPECT_TRUE(w.logHas("reason=\"too many refused cuts\""));
    EXPECT_TRUE(host.paused());
}

TEST(ClientSession, ABoardThatDisagreesStopsTheGame) {
    Wire w;
    Seen hostSeen;
    ClientSession host(Pair::hostOptions(ComputerLevel::normal, 20), hostSeen);
    ConnectionId hostId = w.attach(&host);
    w.pump();
    ConnectionId joiner = w.attach(nullptr);
    w.raw(joiner, wire(hello()));
    Message join;
    join.kind = MessageKind::join;
    join.text = hostSeen.code;
    w.raw(joiner, wire(join));
    // The host's state arrives, then a cut whose digest is not the board's.
    auto& queue = w.inbox[hostId];
    for (auto& b : queue)
        host.received(b.data(), b.size());
    queue.clear();
    // Cleared so that whatever the session sends after the bad message is the only thing left in
    // outgoing.
    host.outgoing.clear();
    ASSERT_EQ(host.state(), ClientSession::State::playing);
    Message made;
    made.kind = MessageKind::cutMade;
    made.ply = 0;
    made.seat = 0;
    made.edge = 0;
    made.digest = 1;
    auto b = wire(made);
    host.received(b.data(), b.size());
    EXPECT_EQ(host.state(), ClientSession::State::failed);
    // The message's ply 0 is reported as cut 1, counted from one.
    EXPECT_NE(hostSeen.failure.find("disagrees with the server's after cut 1"), std::string::npos)
        << hostSeen.failure;
    ASSERT_FALSE(host.outgoing.empty());
    // On the mismatch the session stops and sends a leave rather than play on.
    EXPECT_EQ(static_cast<MessageKind>(host.outgoing.back().at(0)), MessageKind::leave);
}

// --- hints and take-backs, a join without a code, the reasons of a refusal ---

// Two players who name their cuts and send them when the test says, as persons do.
struct Persons {
    Persons(Wire& w, bool hostAllows, bool joinerAllows) {
        // cutAtOnce off makes each session wait for cutNow; assists is whether that player allows
        // hints and take-backs.
        ClientOptions h = Pair::hostOptions(ComputerLevel::normal, 12);
        h.cutAtOnce = false;
        h.assists = hostAllows;
        host = std::make_unique<ClientSession>(h, hostSeen);
        hostId = w.attach(host.get());
        w.pump();
        ClientOptions j = as(ClientGoal::join, ComputerLevel::normal, hostSeen.code);
        j.cutAtOnce = false;
        j.assists = joinerAllows;
        join = std::make_unique<ClientSession>(j, joinSeen);
        joinId = w.attach(join.get());
        w.pump();
    }
    // Both read the host's board, which the pump keeps equal to the joiner's, to find whose turn
    // it is.
    ClientSession& toMove() { return host->match().currentSeat() == 0 ? *host : *join; }
    ClientSession& other() { return host->match().currentSeat() == 0 ? *join : *host; }
    Seen hostSeen, joinSeen;
    std::unique_ptr<ClientSession> host, join;
    ConnectionId hostId = 0, joinId = 0;
};

TEST(Server, HintsAndTakeBacksAreAllowedOnlyWhenBothPlayersAllowThem) {
    const struct {
        bool host, joiner, allowed;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.host) + std::to_string(c.joiner));
        Wire w;
        Persons p(w, c.host, c.joiner);
        ASSERT_EQ(p.host->state(), ClientSession::State::playing) << p.hostSeen.failure;
        EXPECT_EQ(p.host->assists(), c.allowed);
        EXPECT_EQ(p.join->assists(), c.allowed);
        // A cut made, its maker may take it back only where both allowed it.
        ClientSession& cutter = p.toMove();
        cutter.cutNow();
        w.pump();
        // When take-backs are off the session says so itself, and takeBack returns false.
        EXPECT_EQ(cutter.canTakeBack(), c.allowed);
        EXPECT_EQ(cutter.takeBack(), c.allowed);
        w.pump();
        // The board keeps the cut exactly when take-backs are off.
        EXPECT_EQ(p.host->match().cutHistory().size(), c.allowed ? 0u : 1u);
        EXPECT_EQ(boardDigest(p.host->match()), boardDigest(p.join->match()));
        // Sent anyway, by a client that does not ask itself first: the server refuses it.
        if (!c.allowed) {
            Message t;
            t.kind = MessageKind::takeBack;
            t.ply = 0;
            const ConnectionId id = &cutter == p.host.get() ? p.hostId : p.joinId;
            // raw delivers without a pump, so the inbox holds exactly the server's one answer.
            w.raw(id, wire(t));
            EXPECT_EQ(w.inbox[id].size(), 1u);
            EXPECT_EQ(static_cast<MessageKind>(w.inbox[id].front().at(0)), MessageKind::cutRefused);
            EXPECT_TRUE(w.logHas("reason=\"take-backs are off in this match\""));
            // Cleared so the session never reads the refusal.
            w.inbox[id].clear();
            EXPECT_EQ(p.host->match().cutHistory().size(), 1u);
        }
    }
}

TEST(Server, APlayerTakesBackTheOwnLastCutUntilTheOtherAnswersIt) {
    Wire w;
    Persons p(w, true, true);
    ASSERT_TRUE(p.host->assists());
    // Taken back: both boards lose the cut, and its maker moves again.
    ClientSession& first = p.toMove();
    ClientSession& second = p.other();
    // Kept before the cut, since toMove and other follow the turn.
    const int firstSeat = first.seat();
    first.cutNow();
    w.pump();
    ASSERT_EQ(p.host->match().cutHistory().size(), 1u);
    EXPECT_FALSE(second.canTakeBack()) << "the other player's cut is not theirs to take back";
    ASSERT_TRUE(first.takeBack());
    w.pump();
    EXPECT_EQ(p.host->match().cutHistory().size(), 0u);
    EXPECT_EQ(p.join->match().cutHistory().size(), 0u);
    // Taking a cut back returns the turn to its maker.
    EXPECT_EQ(p.host->match().currentSeat(), firstSeat);
    EXPECT_EQ(p.hostSeen.takenBackBy, std::vector<int>{firstSeat});
    EXPECT_EQ(p.joinSeen.takenBackBy, std::vector<int>{firstSeat});

    // What a session has to send reaches the server now, before the other's.
    const auto deliverNow = [&](ClientSession& s) {
        // pump drains sessions in id order, host first; this sends one session's messages out of
        // that order to set up each race.
        const ConnectionId id = &s == p.host.get() ? p.hostId : p.joinId;
        for (; !s.outgoing.empty(); s.outgoing.pop_front())
            w.server.received(id, s.outgoing.front().data(), s.outgoing.front().size(), w.now);
    };
    // The take-back reaches the server before the other player's answer: the answer is
    // refused, and nobody stops.
    first.cutNow();
    w.pump();
    // The second player's answer is queued but not yet carried.
    second.cutNow();
    ASSERT_TRUE(first.takeBack());
    // The take-back arrives first, so the answer is refused; both sessions stay in play and the
    // board is empty again.
    deliverNow(first);
    w.pump();
    EXPECT_EQ(p.host->state(), ClientSession::State::playing) << p.hostSeen.failure;
    EXPECT_EQ(p.join->state(), ClientSession::State::playing) << p.joinSeen.failure;
    EXPECT_EQ(p.host->match().cutHistory().size(), 0u);
    EXPECT_EQ(boardDigest(p.host->match()), boardDigest(p.join->match()));

    // The other player's answer reaches the server first: the take-back is refused, the
    // answer stands, and nobody stops.
    first.cutNow();
    w.pump();
    ASSERT_EQ(p.host->match().cutHistory().size(), 1u);
    second.cutNow();
    ASSERT_TRUE(first.takeBack());
    // Now the answer arrives first; the take-back is refused and both cuts stand.
    deliverNow(second);
    w.pump();
    EXPECT_EQ(p.host->state(), ClientSession::State::playing) << p.hostSeen.failure;
    EXPECT_EQ(p.join->state(), ClientSession::State::playing) << p.joinSeen.failure;
    EXPECT_EQ(p.host->match().cutHistory().size(), 2u);
    EXPECT_EQ(p.join->match().cutHistory().size(), 2u);
    // Once the other player has answered, the cut is no longer its maker's to take back.
    EXPECT_FALSE(first.canTakeBack());

    // The match plays to its end, and its record holds the cuts that stand.
    for (int k = 0; k < 200 && p.host->match().gameInProgress(); ++k) {
        p.toMove().cutNow();
        w.pump();
    }
    ASSERT_EQ(p.host->state(), ClientSession::State::over) << p.hostSeen.failure;
    ASSERT_EQ(p.join->state(), ClientSession::State::over) << p.joinSeen.failure;
    ASSERT_EQ(w.recorded.matches.size(), 1u);
    // The record holds one cut per link, none of those taken back.
    EXPECT_EQ(w.recorded.matches[0].cuts.size(), p.host->match().board()->listAretes.size());
}

TEST(ClientSession, AJoinWithoutACodeTakesTheOneMatchThatWaits) {
    const struct {
        int waiting;
        Failure failure;
    } cases[] = {{0, Failure::noOpenMatch}, {1, Failure::none}, {2, Failure::severalOpenMatches}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waiting);
        Wire w;
        // Each Seen on the heap keeps a fixed address while the vector grows.
        std::vector<std::unique_ptr<Seen>> seen;
        std::vector<std::unique_ptr<ClientSession>> hosts;
        for (int k = 0; k < c.waiting; ++k) {
            seen.push_back(std::make_unique<Seen>());
            hosts.push_back(std::make_unique<ClientSession>(
                Pair::hostOptions(ComputerLevel::normal, 10), *seen.back()));
            w.attach(hosts.back().get());
        }
        w.pump();
        Seen joinSeen;
        // No code in the options: the server must choose the match.
        ClientSession join(as(ClientGoal::join, ComputerLevel::normal), joinSeen);
        w.attach(&join);
        w.pump();
        EXPECT_EQ(join.failureKind(), c.failure) << joinSeen.failure;
        if (c.failure == Failure::none) {
            // With one waiting match the joiner takes its code and the two play it to the end.
            EXPECT_EQ(joinSeen.code, seen[0]->code);
            EXPECT_EQ(join.state(), ClientSession::State::over);
            EXPECT_EQ(hosts[0]->state(), ClientSession::State::over) << seen[0]->failure;
        } else {
            EXPECT_EQ(join.state(), ClientSession::State::failed);
        }
    }
}

TEST(ClientSession, TheServersReasonForARefusalIsReadBack) {
    Wire w;
    Seen seen;
    // A code no hosted match has, so the server refuses the join.
    ClientSession join(as(ClientGoal::join, ComputerLevel::normal, "ZZZZ99"), seen);
    w.attach(&join);
    w.pump();
    ASSERT_EQ(join.failureKind(), Failure::refused);
    // The refusal text is parsed back into a reason and its argument, here the code asked for.
    const ReadReason r = readCloseReason(join.refusal());
    EXPECT_EQ(r.reason, CloseReason::noOpenMatch) << join.refusal();
    EXPECT_EQ(r.a, "ZZZZ99");
}

TEST(Server, ShutdownTellsEveryClientAndEndsEveryMatch) {
    Wire w;
    Seen hostSeen;
    ClientSession host(Pair::hostOptions(ComputerLevel::normal, 20), hostSeen);
    w.attach(&host);
    w.pump();
    ConnectionId joiner = w.attach(nullptr);
    w.raw(joiner, wire(hello()));
    Message join;
    join.kind = MessageKind::join;
    join.text = hostSeen.code;
    w.raw(joiner, wire(join));
    w.pump();
    // After the pump the match runs between the host session and the raw joiner.
    w.server.shutdown();
    w.pump();
    EXPECT_EQ(hostSeen.ending, Ending::serverClosed);
    // The raw joiner's last message is the closing notice.
    EXPECT_EQ(w.kinds(joiner).back(), MessageKind::closing);
    ASSERT_EQ(w.recorded.matches.size(), 1u);
    // The interrupted match is still recorded, with the server's closing as its ending.
    EXPECT_EQ(w.recorded.matches[0].ending, Ending::serverClosed);
    EXPECT_EQ(w.server.matchCount(), 0u);
}

} // namespace
} // namespace vx::net
