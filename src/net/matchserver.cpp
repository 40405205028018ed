// The server's conversation with each connection.
//
// Sections: the match; connections and rate; the conversation; matches; helpers.
#include "net/matchserver.h"

#include <algorithm>
#include <exception>

#include "core/assertion.h"
#include "core/quote.h"
#include "core/random.h"
#include "match/headlesshost.h"
#include "net/digest.h"

namespace vx::net {

// --- the match ---

struct MatchServer::Match {
    Match() {
        host.logging = false;
        // Nobody looks at the server's boards: the 151 passes of the layout would be most of
        // the work of a match's start, and a burst of starts would hold up every other match.
        host.layOut = false;
    }
    std::string code;
    std::uint64_t seed = 0;
    int planets = 0;
    HeadlessHost host;
    // The controller is built from host, so host must stay declared above it, because members are
    // constructed in declaration order.
    MatchController controller{host};
    std::array<ConnectionId, 2> players{0, 0};
    std::array<bool, 2> present{false, false};
    std::array<std::int64_t, 2> absentSince{0, 0};
    // Each seat's rejoin secret. newToken never returns 0, so in a started match both entries are
    // nonzero and a zero token matches no seat.
    std::array<std::uint64_t, 2> tokens{0, 0};
    std::array<std::string, 2> names;
    std::vector<ConnectionId> spectators;
    // The host wished hints and take-backs allowed; once the other player joins, they are
    // allowed only if both did.
    bool hostWishesAssists = false;
    bool assists = false;
    bool started = false;
    // A match that is still waiting for its second player is never paused, however many seats are
    // empty.
    bool paused() const { return started && (!present[0] || !present[1]); }
};

namespace {

// Indexes by the phase's integer value, so the names must stay in the order of the Phase values.
const char* phaseName(int phase) {
    static const char* const names[] = {"greeting", "lobby",    "waiting",
                                        "playing",  "watching", "closing"};
    return names[phase];
}

// Unambiguous letters and digits for codes read aloud or typed.
constexpr char kCodeAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
// With the 32-letter alphabet, six letters give 32^6 (about a billion) codes per prefix.
constexpr int kCodeLength = 6;

} // namespace

MatchServer::MatchServer(ServerTransport& transport, ServerOptions options, LogLine log)
    : transport_(transport), options_(std::move(options)), log_(std::move(log)) {
    // The prefix is tried with letters appended, because validCode judges a whole code and not a
    // prefix alone.
    check(options_.codePrefix.size() + kCodeLength <= kMaxCodeBytes &&
              (options_.codePrefix.empty() || validCode(options_.codePrefix + "AAAA")),
          "MatchServer: the code prefix makes codes that are not valid");
    std::uint64_t seed = options_.seed;
    // A seed of 0 in the options means none was given, so one is drawn. With a fixed seed, the
    // codes and board seeds repeat from run to run, while the tokens still come from tokens_.
    if (seed == 0)
        seed = (static_cast<std::uint64_t>(tokens_()) << 32) ^ tokens_();
    draws_.seed(seed);
}

MatchServer::~MatchServer() = default;

std::size_t MatchServer::playingMatchCount() const {
    // Counts only started matches, walking every match each call.
    std::size_t n = 0;
    for (const auto& [code, match] : matches_)
        n += match->started ? 1 : 0;
    return n;
}

// --- connections and rate ---

void MatchServer::connected(ConnectionId id, const std::string& peer, std::int64_t nowMs) {
    now_ = nowMs;
    Connection& c = connections_[id];
    c.id = id;
    c.peer = peer;
    // A new connection starts with a full bucket, so it may send `burst` messages at once.
    c.tokens = options_.burst;
    c.refilledAt = nowMs;
    c.connectedAt = nowMs;
    log("connect conn=" + std::to_string(id) + " peer=" + peer);
}

void MatchServer::received(ConnectionId id, const std::uint8_t* data, std::size_t size,
                           std::int64_t nowMs) {
    now_ = nowMs;
    auto it = connections_.find(id);
    if (it == connections_.end() || it->second.phase == Phase::closing)
        return;
    Connection& c = it->second;
    // Token bucket refill, capped at burst. With messagesPerSecond 5, a gap of 400 ms adds 400 * 5
    // / 1000 = 2 tokens.
    c.tokens = std::min(options_.burst, c.tokens + static_cast<double>(nowMs - c.refilledAt) *
                                                       options_.messagesPerSecond / 1000.0);
    c.refilledAt = nowMs;
    // A message is read at once only when nothing waits before it, so the connection's messages
    // keep their order.
    if (c.queue.empty() && c.tokens >= 1) {
        c.tokens -= 1;
        read(c, data, size);
        return;
    }
    if (c.queue.size() >= options_.maxQueued) {
        closeWith(c, closeReasonLine(CloseReason::tooFast));
        return;
    }
    if (!c.slowed) {
        c.slowed = true;
        log("slowed conn=" + std::to_string(id) + " peer=" + c.peer);
    }
    // One byte over the bound is kept, so an oversized message still reads as oversized when tick
    // reads it, while the stored copy stays bounded.
    c.queue.emplace_back(data, data + std::min(size, kMaxMessageBytes + 1));
    markQueued(c);
}

void MatchServer::disconnected(ConnectionId id, std::int64_t nowMs) {
    now_ = nowMs;
    auto it = connections_.find(id);
    if (it == connections_.end())
        return;
    Connection& c = it->second;
    // The queue is cleared and uncounted before the erase. Otherwise queuedConnections_ would
    // count a connection that no longer exists, and tick could never stop its walk early.
    c.queue.clear();
    markQueued(c);
    // A closing connection already went through playerGone in closeWith, so it is not taken from
    // its match a second time.
    if (c.phase != Phase::closing) {
        log("drop conn=" + std::to_string(id) + " peer=" + c.peer);
        playerGone(c);
    }
    connections_.erase(it);
}

void MatchServer::tick(std::int64_t nowMs) {
    now_ = nowMs;
    for (auto& [id, c] : connections_) {
        // The count is checked before each connection, so once the last queue drains, the walk
        // over the remaining connections stops.
        if (queuedConnections_ == 0)
            break;
        if (c.queue.empty() || c.phase == Phase::closing)
            continue;
        c.tokens = std::min(options_.burst, c.tokens + static_cast<double>(nowMs - c.refilledAt) *
                                                           options_.messagesPerSecond / 1000.0);
        c.refilledAt = nowMs;
        // Reading may close the connection, for example on a bad message, and then the rest of its
        // queue is not read.
        while (!c.queue.empty() && c.tokens >= 1 && c.phase != Phase::closing) {
            c.tokens -= 1;
            std::vector<std::uint8_t> bytes = std::move(c.queue.front());
            c.queue.pop_front();
            read(c, bytes.data(), bytes.size());
        }
        // Cleared so that the next time this connection falls behind, it is logged again.
        if (c.queue.empty())
            c.slowed = false;
        markQueued(c);
    }
    // Connections that never greet are looked for once a second.
    if (nowMs - greetingsCheckedAt_ >= 1000 || nowMs < greetingsCheckedAt_) {
        greetingsCheckedAt_ = nowMs;
        for (auto& [id, c] : connections_)
            if (c.phase == Phase::greeting && nowMs - c.connectedAt >= options_.greetingWindowMs)
                closeWith(c, closeReasonLine(CloseReason::noGreeting,
                                             std::to_string(options_.greetingWindowMs / 1000)));
    }
    // absentSeats_ counts the empty seats of started matches, so most ticks skip this scan.
    if (absentSeats_ == 0)
        return;
    // Matches are collected first because endMatch erases from matches_, which would break the
    // loop walking it. The break adds a match once even when both of its seats ran out.
    std::vector<Match*> expired;
    for (auto& [code, match] : matches_)
        for (int seat = 0; seat < 2; ++seat)
            if (match->started && !match->present[seat] &&
                nowMs - match->absentSince[seat] >= options_.rejoinWindowMs) {
                expired.push_back(match.get());
                break;
            }
    for (Match* m : expired)
        endMatch(*m, Ending::abandoned);
}

void MatchServer::shutdown() {
    log("shutdown matches=" + std::to_string(matches_.size()) +
        " connections=" + std::to_string(connections_.size()));
    // Collected first for the same reason: endMatch erases each match from matches_.
    std::vector<Match*> all;
    for (auto& [code, match] : matches_)
        all.push_back(match.get());
    for (Match* m : all)
        endMatch(*m, Ending::serverClosed);
    Message closing;
    closing.kind = MessageKind::closing;
    for (auto& [id, c] : connections_) {
        if (c.phase == Phase::closing)
            continue;
        // The closing message goes out before the phase changes, because sendTo drops messages to
        // closing connections.
        sendTo(c, closing);
        c.phase = Phase::closing;
        transport_.close(id);
    }
}

// --- the conversation ---

void MatchServer::read(Connection& c, const std::uint8_t* data, std::size_t size) {
    ReadResult r = readMessage(data, size);
    if (!r.message) {
        closeWith(c, closeReasonLine(CloseReason::badMessage, r.error));
        return;
    }
    // A broken invariant abandons this message and closes its connection; the other
    // connections and matches go on.
    try {
        // handle may close this connection itself, and the catch then reaches closeWith a second
        // time, which does nothing on a closing connection.
        handle(c, *r.message);
    } catch (const std::exception& e) {
        log(std::string("fault conn=") + std::to_string(c.id) +
            " what=" + quoteToken(e.what(), kMaxReasonBytes));
        closeWith(c, closeReasonLine(CloseReason::serverFault));
    }
}

void MatchServer::handle(Connection& c, const Message& m) {
    const MessageKind k = m.kind;
    // Each phase accepts only its own message kinds. Anything else closes the connection with the
    // kind and the phase, as in "... while lobby".
    switch (c.phase) {
    case Phase::greeting:
        if (k == MessageKind::hello)
            return greet(c, m);
        break;
    case Phase::lobby:
        if (k == MessageKind::list)
            return list(c);
        if (k == MessageKind::host)
            return host(c, m);
        if (k == MessageKind::join)
            return join(c, m);
        if (k == MessageKind::watch)
            return watch(c, m);
        if (k == MessageKind::rejoin)
            return rejoin(c, m);
        break;
    case Phase::waiting:
        if (k == MessageKind::list)
            return list(c);
        if (k == MessageKind::leave)
            return leave(c);
        break;
    case Phase::playing:
        if (k == MessageKind::cut)
            return cut(c, m);
        if (k == MessageKind::takeBack)
            return takeBack(c, m);
        if (k == MessageKind::leave)
            return leave(c);
        break;
    case Phase::watching:
        if (k == MessageKind::leave)
            return leave(c);
        break;
    case Phase::closing:
        return;
    }
    closeWith(c, closeReasonLine(CloseReason::unexpected,
                                 kindName(static_cast<std::uint8_t>(k)) + " while " +
                                     phaseName(static_cast<int>(c.phase))));
}

void MatchServer::greet(Connection& c, const Message& m) {
    // A client of another version is closed with both version numbers before its name is taken.
    if (m.version != kProtocolVersion) {
        closeWith(c, closeReasonLine(CloseReason::versionMismatch, std::to_string(kProtocolVersion),
                                     std::to_string(m.version)));
        return;
    }
    c.name = m.text;
    c.phase = Phase::lobby;
    Message w;
    w.kind = MessageKind::welcome;
    w.version = kProtocolVersion;
    sendTo(c, w);
    log("hello conn=" + std::to_string(c.id) + " name=" + quoteToken(c.name, kMaxNameBytes));
}

void MatchServer::list(Connection& c) {
    Message l;
    l.kind = MessageKind::matchList;
    // Only matches still waiting for a second player are listed, in the map's order, up to
    // kMaxListedMatches.
    for (const auto& [code, match] : matches_) {
        if (match->started)
            continue;
        l.matches.push_back({code, match->planets, match->names[0]});
        if (l.matches.size() == kMaxListedMatches)
            break;
    }
    sendTo(c, l);
}

void MatchServer::host(Connection& c, const Message& m) {
    // maxMatches counts waiting and started matches alike, and a full server closes the asking
    // connection rather than refusing the request.
    if (matches_.size() >= static_cast<std::size_t>(options_.maxMatches)) {
        closeWith(c, closeReasonLine(CloseReason::serverFull));
        return;
    }
    auto match = std::make_unique<Match>();
    match->code = newCode();
    match->seed = draws_();
    match->planets = m.planets;
    match->players[0] = c.id;
    match->present[0] = true;
    match->tokens[0] = newToken();
    match->names[0] = c.name;
    match->hostWishesAssists = m.assists;
    // The pointer stays valid after the move below, because the unique_ptr moves ownership of the
    // same heap object into matches_.
    c.match = match.get();
    c.seat = 0;
    c.phase = Phase::waiting;
    c.refusedCuts = 0;
    Message h;
    h.kind = MessageKind::hosted;
    h.text = match->code;
    h.token = match->tokens[0];
    log("host match=" + match->code + " conn=" + std::to_string(c.id) +
        " planets=" + std::to_string(m.planets));
    matches_[match->code] = std::move(match);
    sendTo(c, h);
}

void MatchServer::join(Connection& c, const Message& m) {
    auto it = matches_.find(m.text);
    if (it == matches_.end() || it->second->started) {
        closeWith(c, closeReasonLine(CloseReason::noOpenMatch, m.text));
        return;
    }
    Match& match = *it->second;
    match.players[1] = c.id;
    match.present[1] = true;
    match.tokens[1] = newToken();
    match.names[1] = c.name;
    // Assists are on only when the host wished them and the joiner also asks for them.
    match.assists = match.hostWishesAssists && m.assists;
    c.match = &match;
    c.seat = 1;
    c.phase = Phase::playing;
    c.refusedCuts = 0;
    // The host's connection is still there: its disconnect would have run playerGone, which
    // withdraws an unstarted match, so this lookup finds it.
    connections_.at(match.players[0]).phase = Phase::playing;
    MatchSetup setup;
    setup.planetCount = match.planets;
    setup.seats = {Seat{SeatKind::person}, Seat{SeatKind::person}};
    // The board comes from the seed alone, so that every client makes the same one from it.
    seedRandom(match.seed);
    // newGame must follow seedRandom, since the board is laid out from the global generator just
    // seeded.
    match.controller.newGame(setup);
    match.started = true;
    log("start match=" + match.code + " planets=" + std::to_string(match.planets) +
        " links=" + std::to_string(match.controller.board()->listAretes.size()) +
        " player1=" + quoteToken(match.names[0], kMaxNameBytes) +
        " player2=" + quoteToken(match.names[1], kMaxNameBytes) +
        " assists=" + (match.assists ? "on" : "off"));
    for (int seat = 0; seat < 2; ++seat)
        sendState(connections_.at(match.players[seat]), match);
    // A board without a link (a single planet) is over before its first cut.
    if (!match.controller.gameInProgress())
        endMatch(match, Ending::finished);
}

void MatchServer::watch(Connection& c, const Message& m) {
    auto it = matches_.find(m.text);
    // Only a started match can be watched, so the state sent below always has a board.
    if (it == matches_.end() || !it->second->started) {
        closeWith(c, closeReasonLine(CloseReason::noMatchUnderWay, m.text));
        return;
    }
    Match& match = *it->second;
    match.spectators.push_back(c.id);
    c.match = &match;
    c.seat = kSpectatorSeat;
    c.phase = Phase::watching;
    log("watch match=" + match.code + " conn=" + std::to_string(c.id));
    sendState(c, match);
}

void MatchServer::rejoin(Connection& c, const Message& m) {
    auto it = matches_.find(m.text);
    int seat = -1;
    // Seats are searched only in a started match, where both tokens are nonzero.
    if (it != matches_.end() && it->second->started)
        for (int s = 0; s < 2; ++s)
            if (it->second->tokens[s] == m.token)
                seat = s;
    if (seat < 0) {
        closeWith(c, closeReasonLine(CloseReason::noRejoin));
        return;
    }
    Match& match = *it->second;
    if (match.present[seat]) {
        // The old connection has not timed out yet: the player is back on a new one.
        closeWith(connections_.at(match.players[seat]), closeReasonLine(CloseReason::replaced));
    }
    match.players[seat] = c.id;
    markAbsent(match, seat, false);
    c.match = &match;
    c.seat = seat;
    c.phase = Phase::playing;
    c.refusedCuts = 0;
    log("rejoin match=" + match.code + " seat=" + std::to_string(seat) +
        " conn=" + std::to_string(c.id));
    sendState(c, match);
    // resumed goes out only when both seats are filled again. If the other player is still away,
    // the match stays paused.
    if (!match.paused()) {
        Message r;
        r.kind = MessageKind::resumed;
        sendToMatch(match, r);
    }
}

void MatchServer::cut(Connection& c, const Message& m) {
    Match& match = *c.match;
    int refusal = static_cast<int>(CutRefusal::none);
    if (match.paused())
        refusal = kPausedRefusal;
    else if (static_cast<std::size_t>(m.ply) != match.controller.cutHistory().size())
        refusal = static_cast<int>(CutRefusal::notThatSeatsTurn);
    else
        refusal = static_cast<int>(match.controller.cut(c.seat, m.edge));
    if (refusal != static_cast<int>(CutRefusal::none)) {
        const std::string why = refusal == kPausedRefusal
                                    ? std::string("the match is paused")
                                    : describe(static_cast<CutRefusal>(refusal));
        // A cut that answered a cut the other player then took back is not the player's fault.
        const bool overtaken = match.controller.takeBacks() > 0 &&
                               static_cast<std::size_t>(m.ply) ==
                                   match.controller.cutHistory().size() + 1;
        refuse(c, "link=" + std::to_string(m.edge), why, refusal, !overtaken);
        return;
    }
    Message made;
    made.kind = MessageKind::cutMade;
    made.ply = m.ply;
    made.seat = c.seat;
    made.edge = m.edge;
    made.scores[0] = match.controller.score(0);
    made.scores[1] = match.controller.score(1);
    // The digest is taken after the cut is applied, so clients compare it against their own board
    // after the same cut.
    made.digest = boardDigest(match.controller);
    log("cut match=" + match.code + " seat=" + std::to_string(c.seat) +
        " link=" + std::to_string(m.edge) + " score=" + std::to_string(made.scores[0]) + "-" +
        std::to_string(made.scores[1]));
    sendToMatch(match, made);
    // The final cut goes out first, then the match-over message, and the match is then destroyed.
    if (!match.controller.gameInProgress())
        endMatch(match, Ending::finished);
}

void MatchServer::takeBack(Connection& c, const Message& m) {
    Match& match = *c.match;
    const std::vector<CutRecord>& cuts = match.controller.cutHistory();
    // Only the player's own last cut, before the other player answers it, in a match where
    // both players allowed take-backs.
    const char* why = !match.assists             ? "take-backs are off in this match"
                      : match.paused()           ? "the match is paused"
                      : !match.controller.gameInProgress() ? "the match is over"
                      : cuts.empty() || cuts.back().seat != c.seat ||
                              static_cast<std::size_t>(m.ply) + 1 != cuts.size()
                          ? "not the player's own last cut"
                          : nullptr;
    // The controller can still refuse a take-back that passed these checks, and it is then
    // reported only as "refused".
    if (why || !match.controller.takeBack()) {
        refuse(c, "takeback=" + std::to_string(m.ply), why ? why : "refused", kTakeBackRefused, true);
        return;
    }
    Message back;
    back.kind = MessageKind::takenBack;
    back.ply = m.ply;
    back.seat = c.seat;
    back.scores[0] = match.controller.score(0);
    back.scores[1] = match.controller.score(1);
    back.digest = boardDigest(match.controller);
    log("takeback match=" + match.code + " seat=" + std::to_string(c.seat) +
        " ply=" + std::to_string(m.ply) + " score=" + std::to_string(back.scores[0]) + "-" +
        std::to_string(back.scores[1]));
    sendToMatch(match, back);
}

void MatchServer::refuse(Connection& c, const std::string& what, const std::string& why, int refusal,
                         bool counted) {
    log("refused match=" + c.match->code + " seat=" + std::to_string(c.seat) + " " + what +
        " reason=\"" + why + "\"");
    // Counted refusals add up over the connection's stay in its match, since host, join and rejoin
    // reset them. With maxRefusedCuts 3, the fourth counted refusal closes the connection instead
    // of answering it.
    if (counted && ++c.refusedCuts > options_.maxRefusedCuts) {
        closeWith(c, closeReasonLine(CloseReason::tooManyRefusedCuts));
        return;
    }
    Message r;
    r.kind = MessageKind::cutRefused;
    r.refusal = refusal;
    sendTo(c, r);
}

void MatchServer::leave(Connection& c) {
    Match* match = c.match;
    if (!match)
        return;
    log("leave match=" + match->code + " conn=" + std::to_string(c.id));
    // A player who leaves a started match ends it for everyone. A host still waiting withdraws its
    // match, and a spectator simply stops watching.
    if (c.phase == Phase::playing) {
        endMatch(*match, Ending::left);
        return;
    }
    playerGone(c);
    c.phase = Phase::lobby;
}

void MatchServer::playerGone(Connection& c) {
    Match* match = c.match;
    if (!match)
        return;
    // The connection lets go of its match first, so later calls find it in no match.
    c.match = nullptr;
    if (c.phase == Phase::watching) {
        std::erase(match->spectators, c.id);
        return;
    }
    if (!match->started) {
        log("withdrawn match=" + match->code);
        // Erasing destroys the Match, so nothing may touch match after this line.
        matches_.erase(match->code);
        return;
    }
    const int seat = c.seat;
    // A connection that no longer holds its seat, such as one replaced by a rejoin, leaves the
    // match as it is.
    if (match->players[seat] != c.id || !match->present[seat])
        return;
    markAbsent(*match, seat, true);
    match->absentSince[seat] = now_;
    log("paused match=" + match->code + " seat=" + std::to_string(seat) +
        " rejoin_seconds=" + std::to_string(options_.rejoinWindowMs / 1000));
    Message p;
    p.kind = MessageKind::paused;
    p.seat = seat;
    // A rejoinWindowMs of 120000 sends 120 seconds. The value is capped at an hour.
    p.secondsLeft = static_cast<int>(std::min<std::int64_t>(options_.rejoinWindowMs / 1000, 3600));
    sendToMatch(*match, p);
}

// --- matches ---

void MatchServer::endMatch(Match& match, Ending ending) {
    // Indexed by the Ending's integer value, so the names must follow the order of the Ending
    // values.
    static const char* const endings[] = {"finished", "abandoned", "left", "server_closed"};
    Message over;
    over.kind = MessageKind::matchOver;
    over.ending = ending;
    // A match that never started has no board, and its scores are reported as 0.
    over.scores[0] = match.controller.board() ? match.controller.score(0) : 0;
    over.scores[1] = match.controller.board() ? match.controller.score(1) : 0;
    sendToMatch(match, over);
    log("over match=" + match.code + " ending=" + endings[static_cast<int>(ending)] +
        " score=" + std::to_string(over.scores[0]) + "-" + std::to_string(over.scores[1]) +
        " cuts=" + std::to_string(match.controller.cutHistory().size()));
    if (match.started && recorder_) {
        FinishedMatch f;
        f.code = match.code;
        f.seed = match.seed;
        f.planets = match.planets;
        f.names = match.names;
        f.cuts = match.controller.cutHistory();
        f.scores = {over.scores[0], over.scores[1]};
        f.ending = ending;
        recorder_->matchFinished(f);
    }
    auto release = [&](ConnectionId id) {
        auto it = connections_.find(id);
        // Only connections that still point at this match are released, so a player who has
        // already moved on is left as it is.
        if (it != connections_.end() && it->second.match == &match) {
            it->second.match = nullptr;
            it->second.seat = -1;
            if (it->second.phase != Phase::closing)
                it->second.phase = Phase::lobby;
        }
    };
    for (int seat = 0; seat < 2; ++seat)
        if (match.present[seat])
            release(match.players[seat]);
    for (ConnectionId id : match.spectators)
        release(id);
    // Empty seats are marked present before the erase, so absentSeats_ drops by the seats this
    // match held.
    for (int seat = 0; seat < 2; ++seat)
        markAbsent(match, seat, false);
    // The erase destroys the Match, so every use of match must come before it.
    matches_.erase(match.code);
}

// --- helpers ---

void MatchServer::closeWith(Connection& c, const std::string& reason) {
    if (c.phase == Phase::closing)
        return;
    log("close conn=" + std::to_string(c.id) + " peer=" + c.peer +
        " reason=" + quoteToken(reason, kMaxReasonBytes));
    Message r;
    r.kind = MessageKind::refused;
    // Escapes may lengthen the text: it is cut again to the message's bound.
    r.text = printableText(reason, kMaxReasonBytes - 3);
    if (r.text.size() > kMaxReasonBytes)
        r.text = r.text.substr(0, kMaxReasonBytes - 3) + "...";
    sendTo(c, r);
    // Order matters here. The refusal is sent while the phase still allows sending, and playerGone
    // sees the old phase, such as watching, before it becomes closing.
    playerGone(c);
    c.phase = Phase::closing;
    c.queue.clear();
    markQueued(c);
    transport_.close(c.id);
}

void MatchServer::sendTo(Connection& c, const Message& m) {
    if (c.phase == Phase::closing)
        return;
    transport_.send(c.id, encode(m));
}

void MatchServer::sendToMatch(Match& match, const Message& m) {
    // Encoded once for all receivers. Absent seats and closing connections are skipped.
    const std::vector<std::uint8_t> bytes = encode(m);
    auto sendBytes = [&](ConnectionId id) {
        auto it = connections_.find(id);
        if (it != connections_.end() && it->second.phase != Phase::closing)
            transport_.send(id, bytes);
    };
    for (int seat = 0; seat < 2; ++seat)
        if (match.present[seat])
            sendBytes(match.players[seat]);
    for (ConnectionId id : match.spectators)
        sendBytes(id);
}

void MatchServer::sendState(Connection& c, Match& match) {
    Message s;
    s.kind = MessageKind::matchState;
    s.text = match.code;
    s.seed = match.seed;
    s.planets = match.planets;
    s.seat = c.seat;
    // Only a player gets its seat's token. A spectator's seat is at least 2 and gets 0.
    s.token = c.seat < 2 ? match.tokens[static_cast<std::size_t>(c.seat)] : 0;
    s.names[0] = match.names[0];
    s.names[1] = match.names[1];
    for (const CutRecord& r : match.controller.cutHistory())
        s.cuts.push_back(r.number);
    s.digest = boardDigest(match.controller);
    s.paused = match.paused();
    s.assists = match.assists;
    sendTo(c, s);
}

std::string MatchServer::newCode() {
    for (;;) {
        std::string code = options_.codePrefix;
        for (int k = 0; k < kCodeLength; ++k)
            code += kCodeAlphabet[draws_() % (sizeof kCodeAlphabet - 1)];
        // A code already in use is drawn again.
        if (!matches_.count(code))
            return code;
    }
}

std::uint64_t MatchServer::newToken() {
    std::uint64_t t = 0;
    // 0 is drawn again, because 0 is the token of an unfilled seat.
    while (t == 0)
        t = (static_cast<std::uint64_t>(tokens_()) << 32) ^ tokens_();
    return t;
}

void MatchServer::markQueued(Connection& c) {
    const bool queued = !c.queue.empty();
    // The counted flag keeps queuedConnections_ equal to the number of connections with a
    // non-empty queue. It must be called after every change to a queue.
    if (queued != c.counted) {
        c.counted = queued;
        queued ? ++queuedConnections_ : --queuedConnections_;
    }
}

void MatchServer::markAbsent(Match& match, int seat, bool absent) {
    // Setting a seat to the state it already has changes nothing, so absentSeats_ is never counted
    // twice.
    if (match.present[seat] == !absent)
        return;
    match.present[seat] = !absent;
    // Only a started match waits for its players.
    if (match.started)
        absent ? ++absentSeats_ : --absentSeats_;
}

void MatchServer::log(const std::string& line) const {
    // Without a log sink, lines are dropped.
    if (log_)
        log_(line);
}

} // namespace vx::net
