/*
 * Drives an online session through its states: connected() sends the hello, the server's welcome
 * triggers the request matching the goal, and the server's match state rebuilds the board locally
 * from its seed and cut list. After that, each cut or take-back the server reports is replayed on
 * the local copy and checked against the server's digest and scores. The flags cutPending_,
 * takeBackPending_, cutWaiting_ and overtakenCuts_ are shared by the handlers and playIfOurTurn(),
 * so that at most one cut or take-back of this side is on its way. Every fault goes through
 * fail(), which sets wantsClose and calls ready() so the transport closes the connection.
 */
#include "net/clientsession.h"

#include "core/quote.h"
#include "core/random.h"
#include "net/digest.h"

namespace vx::net {

ClientSession::ClientSession(ClientOptions options, ClientEvents& events)
    : options_(std::move(options)), events_(events) {
    // The session's match runs on a headless host with logging off; the board is laid out only
    // when the options ask for it.
    host_.logging = false;
    host_.layOut = options_.layOutBoard;
}

void ClientSession::connected() {
    // The state moves to greeting before the hello is sent, so the server's welcome is accepted in
    // handle()'s greeting case.
    state_ = State::greeting;
    Message hello;
    hello.kind = MessageKind::hello;
    hello.version = kProtocolVersion;
    hello.text = options_.name;
    send(hello);
}

void ClientSession::disconnected() {
    // A drop while still connecting means connected() never ran, so it counts as unreachable; any
    // later drop counts as lost. A session already over or failed ignores the drop.
    if (!done())
        fail(state_ == State::connecting ? Failure::unreachable : Failure::lost,
             state_ == State::connecting ? "could not reach the server"
                                         : "the connection to the server was lost");
}

void ClientSession::received(const std::uint8_t* data, std::size_t size) {
    // Bytes that arrive after the session is over or has failed are dropped unread.
    if (done())
        return;
    ReadResult r = readMessage(data, size);
    if (!r.message) {
        fail(Failure::badMessage, "bad message from the server: " + r.error);
        return;
    }
    handle(*r.message);
}

void ClientSession::handle(const Message& m) {
    const MessageKind k = m.kind;
    // Refused and closing are handled in every state, before the per-state switch.
    if (k == MessageKind::refused) {
        refusal_ = printableText(m.text, kMaxReasonBytes);
        fail(Failure::refused, "the server closed the connection: " + refusal_);
        return;
    }
    if (k == MessageKind::closing) {
        fail(Failure::shuttingDown, "the server is shutting down");
        return;
    }
    // Each state accepts only the kinds listed under it; anything else breaks out of the switch
    // and ends in the unexpected failure below.
    switch (state_) {
    case State::greeting:
        if (k == MessageKind::welcome) {
            state_ = State::lobby;
            Message next;
            next.text = options_.code;
            switch (options_.goal) {
            case ClientGoal::host:
                next.kind = MessageKind::host;
                next.planets = options_.planets;
                next.assists = options_.assists;
                break;
            case ClientGoal::join:
                // Without a code, the server's list names the match to join.
                next.kind = options_.code.empty() ? MessageKind::list : MessageKind::join;
                next.assists = options_.assists;
                break;
            case ClientGoal::rejoin:
                next.kind = MessageKind::rejoin;
                next.token = options_.token;
                break;
            case ClientGoal::watch:
                next.kind = MessageKind::watch;
                break;
            }
            send(next);
            return;
        }
        break;
    case State::lobby:
        if (k == MessageKind::hosted && options_.goal == ClientGoal::host) {
            state_ = State::waiting;
            // The host keeps the code the server gave, then waits for the match state of seat 0.
            options_.code = m.text;
            events_.hosted(m.text);
            return;
        }
        // A join, rejoin or watch needs no waiting stage: the match state arrives in the lobby.
        if (k == MessageKind::matchState && options_.goal != ClientGoal::host)
            return applyState(m);
        if (k == MessageKind::matchList && options_.goal == ClientGoal::join &&
            options_.code.empty())
            return listed(m);
        break;
    case State::waiting:
        if (k == MessageKind::matchState && m.seat == 0)
            return applyState(m);
        break;
    case State::playing:
    case State::watching:
        if (k == MessageKind::cutMade)
            return applyCut(m);
        if (k == MessageKind::takenBack)
            return applyTakeBack(m);
        if (k == MessageKind::paused) {
            paused_ = true;
            events_.paused(m.seat, m.secondsLeft);
            return;
        }
        if (k == MessageKind::resumed) {
            paused_ = false;
            events_.resumed();
            playIfOurTurn();
            return;
        }
        if (k == MessageKind::matchOver) {
            ending_ = m.ending;
            // Scores are compared only for a finished ending; other endings are passed on as they
            // come.
            if (m.ending == Ending::finished &&
                (m.scores[0] != match_.score(0) || m.scores[1] != match_.score(1))) {
                fail(Failure::diverged, "the final scores here differ from the server's");
                return;
            }
            state_ = State::over;
            wantsClose = true;
            ready();
            events_.over(m.ending, m.scores);
            return;
        }
        // Refusals are tried in this order: a cut that met a pause, a refused take-back, an
        // expected refusal of an overtaken cut, and otherwise a fatal refusal.
        if (k == MessageKind::cutRefused && state_ == State::playing &&
            m.refusal == kPausedRefusal) {
            // The cut crossed the news of the pause: it is made again once the match resumes.
            cutPending_ = false;
            paused_ = true;
            return;
        }
        if (k == MessageKind::cutRefused && state_ == State::playing &&
            m.refusal == kTakeBackRefused && takeBackPending_) {
            // The other side cut first, or the match paused: the cut stays.
            takeBackPending_ = false;
            return;
        }
        if (k == MessageKind::cutRefused && state_ == State::playing && overtakenCuts_ > 0) {
            // A cut sent while the other side's take-back was on its way.
            --overtakenCuts_;
            // applyTakeBack() already cleared cutPending_, so this may send a fresh cut for the
            // turn as it now stands.
            playIfOurTurn();
            return;
        }
        if (k == MessageKind::cutRefused && state_ == State::playing) {
            fail(Failure::cutRefused,
                 "the server refused this side's cut (" + std::to_string(m.refusal) + ")");
            return;
        }
        break;
    default:
        break;
    }
    fail(Failure::unexpected, "unexpected " + kindName(static_cast<std::uint8_t>(k)) + " from the server");
}

void ClientSession::applyState(const Message& m) {
    // The board is built from the server's seed and planet count, then the cut list is replayed.
    // For example, a rejoin after 5 cuts makes the board, applies those 5 cuts in order, and only
    // then compares digests.
    MatchSetup setup;
    setup.planetCount = m.planets;
    setup.seats = {Seat{SeatKind::person}, Seat{SeatKind::person}};
    // The same seed gives the same board as the server's.
    seedRandom(m.seed);
    match_.newGame(setup);
    // The list holds edges only; each cut is credited to whichever seat the rules make current.
    for (int edge : m.cuts)
        if (match_.cut(match_.currentSeat(), edge) != CutRefusal::none) {
            fail(Failure::diverged, "the match's cuts do not fit the board made here");
            return;
        }
    if (boardDigest(match_) != m.digest) {
        fail(Failure::diverged, "the board here disagrees with the server's; stopping");
        return;
    }
    seat_ = m.seat;
    assists_ = m.assists;
    // The pending flags are reset because a new state, such as one after a rejoin, replaces any
    // exchange that was in flight.
    takeBackPending_ = false;
    overtakenCuts_ = 0;
    token_ = m.token;
    paused_ = m.paused;
    cutPending_ = false;
    options_.code = m.text;
    // The spectator seat only watches; any other seat plays.
    state_ = m.seat == kSpectatorSeat ? State::watching : State::playing;
    events_.started(m.text, m.seat, m.token);
    playIfOurTurn();
}

void ClientSession::applyCut(const Message& m) {
    // The reported ply must equal the number of cuts made here: after 3 cuts, the next one must
    // carry ply 3 and the current seat.
    if (static_cast<std::size_t>(m.ply) != match_.cutHistory().size() ||
        m.seat != match_.currentSeat()) {
        fail(Failure::diverged, "a cut out of order from the server");
        return;
    }
    if (match_.cut(m.seat, m.edge) != CutRefusal::none) {
        fail(Failure::diverged,
             "the server's cut of link " + std::to_string(m.edge) + " does not fit the board here");
        return;
    }
    if (boardDigest(match_) != m.digest || match_.score(0) != m.scores[0] ||
        match_.score(1) != m.scores[1]) {
        fail(Failure::diverged, "the board here disagrees with the server's after cut " +
                                    std::to_string(m.ply + 1) + "; stopping");
        return;
    }
    if (m.seat == seat_)
        cutPending_ = false;
    events_.cutMade(m.ply, m.seat, m.edge, m.scores);
    playIfOurTurn();
}

void ClientSession::applyTakeBack(const Message& m) {
    const std::vector<CutRecord>& cuts = match_.cutHistory();
    // The ply must name the last cut made: with 4 cuts here, ply 3, and that cut must belong to
    // the reported seat.
    if (!assists_ || cuts.empty() || static_cast<std::size_t>(m.ply) + 1 != cuts.size() ||
        cuts.back().seat != m.seat) {
        fail(Failure::diverged, "a take-back that does not fit the match here");
        return;
    }
    // Both seats of the session's match are persons: one cut is undone, and its seat moves.
    if (!match_.takeBack() || boardDigest(match_) != m.digest ||
        match_.score(0) != m.scores[0] || match_.score(1) != m.scores[1]) {
        fail(Failure::diverged, "the board here disagrees with the server's after a take-back; stopping");
        return;
    }
    if (m.seat == seat_) {
        takeBackPending_ = false;
    } else if (cutPending_) {
        // This side's answer to the cut now taken back is refused by the server.
        cutPending_ = false;
        ++overtakenCuts_;
    }
    // The turn may have changed, so any waiting cut is dropped; playIfOurTurn() marks it again if
    // the turn is this side's.
    cutWaiting_ = false;
    events_.takenBack(m.ply, m.seat, m.scores);
    playIfOurTurn();
}

void ClientSession::listed(const Message& m) {
    // A join without a code needs exactly one open match on the server; that match's code is then
    // used for the join.
    if (m.matches.empty()) {
        fail(Failure::noOpenMatch, "no open match on the server");
        return;
    }
    if (m.matches.size() > 1) {
        fail(Failure::severalOpenMatches, "several open matches on the server: a code is needed");
        return;
    }
    options_.code = m.matches.front().code;
    Message join;
    join.kind = MessageKind::join;
    join.text = options_.code;
    join.assists = options_.assists;
    send(join);
}

bool ClientSession::canTakeBack() const {
    const std::vector<CutRecord>& cuts = match_.cutHistory();
    // The last cut must be this side's own, which means the other side has not cut since.
    return state_ == State::playing && assists_ && !paused_ && !cutPending_ && !takeBackPending_ &&
           match_.gameInProgress() && !cuts.empty() && cuts.back().seat == seat_;
}

bool ClientSession::takeBack() {
    if (!canTakeBack())
        return false;
    Message t;
    t.kind = MessageKind::takeBack;
    // The take-back names the index of the last cut.
    t.ply = static_cast<int>(match_.cutHistory().size()) - 1;
    takeBackPending_ = true;
    send(t);
    return true;
}

void ClientSession::playIfOurTurn() {
    if (state_ != State::playing || paused_ || cutPending_ || !match_.gameInProgress() ||
        match_.currentSeat() != seat_)
        return;
    // Without cutAtOnce, the turn is only marked; whoever runs the session calls cutNow() later.
    if (!options_.cutAtOnce) {
        cutWaiting_ = true;
        return;
    }
    cutNow();
}

void ClientSession::cutNow() {
    cutWaiting_ = false;
    // The guard is checked again because cutNow() may be called long after the turn was marked,
    // when the match may have paused or moved on.
    if (state_ != State::playing || paused_ || cutPending_ || !match_.gameInProgress() ||
        match_.currentSeat() != seat_)
        return;
    const TArete* edge = chooseAreteAtLevel(*match_.board(), options_.level);
    // When the level finds no edge, nothing is sent and cutPending_ stays clear.
    if (!edge)
        return;
    Message c;
    c.kind = MessageKind::cut;
    c.ply = static_cast<int>(match_.cutHistory().size());
    c.edge = edge->number;
    cutPending_ = true;
    events_.cutSent(c.ply, c.edge);
    send(c);
}

bool ClientSession::cutLink(int edge) {
    if (state_ != State::playing || paused_ || cutPending_ || !match_.gameInProgress() ||
        match_.currentSeat() != seat_ || !match_.board())
        return false;
    const Tgraphe& board = *match_.board();
    // The edge is an index into the board's link list; it must be in range and not yet removed
    // here.
    if (edge < 0 || static_cast<std::size_t>(edge) >= board.listAretes.size() ||
        board.listAretes[static_cast<std::size_t>(edge)]->removed)
        return false;
    cutWaiting_ = false;
    Message c;
    c.kind = MessageKind::cut;
    c.ply = static_cast<int>(match_.cutHistory().size());
    c.edge = edge;
    cutPending_ = true;
    events_.cutSent(c.ply, c.edge);
    send(c);
    return true;
}

void ClientSession::fail(Failure kind, const std::string& why) {
    cutWaiting_ = false;
    failureKind_ = kind;
    // The leave is sent only from the playing state, so this check must read state_ before it is
    // set to failed.
    if (state_ == State::playing) {
        // A diverged or broken session gives its seat up rather than leave the other waiting.
        Message leave;
        leave.kind = MessageKind::leave;
        send(leave);
    }
    state_ = State::failed;
    failure_ = why;
    wantsClose = true;
    ready();
    events_.failed(why);
}

void ClientSession::send(const Message& m) {
    // queue() also calls ready(), so the transport learns there is something to send.
    queue(encode(m));
}

} // namespace vx::net
