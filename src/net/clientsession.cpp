#include "net/clientsession.h"

#include "core/quote.h"
#include "core/random.h"
#include "net/digest.h"

namespace vx::net {

ClientSession::ClientSession(ClientOptions options, ClientEvents& events)
    : options_(std::move(options)), events_(events) {
    host_.logging = false;
    host_.layOut = options_.layOutBoard;
}

void ClientSession::connected() {
    state_ = State::greeting;
    Message hello;
    hello.kind = MessageKind::hello;
    hello.version = kProtocolVersion;
    hello.text = options_.name;
    send(hello);
}

void ClientSession::disconnected() {
    if (!done())
        fail(state_ == State::connecting ? "could not reach the server"
                                         : "the connection to the server was lost");
}

void ClientSession::received(const std::uint8_t* data, std::size_t size) {
    if (done())
        return;
    ReadResult r = readMessage(data, size);
    if (!r.message) {
        fail("bad message from the server: " + r.error);
        return;
    }
    handle(*r.message);
}

void ClientSession::handle(const Message& m) {
    const MessageKind k = m.kind;
    if (k == MessageKind::refused) {
        fail("the server closed the connection: " + printableText(m.text, kMaxReasonBytes));
        return;
    }
    if (k == MessageKind::closing) {
        fail("the server is shutting down");
        return;
    }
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
                break;
            case ClientGoal::join:
                next.kind = MessageKind::join;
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
            options_.code = m.text;
            events_.hosted(m.text);
            return;
        }
        if (k == MessageKind::matchState && options_.goal != ClientGoal::host)
            return applyState(m);
        break;
    case State::waiting:
        if (k == MessageKind::matchState && m.seat == 0)
            return applyState(m);
        break;
    case State::playing:
    case State::watching:
        if (k == MessageKind::cutMade)
            return applyCut(m);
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
            if (m.ending == Ending::finished &&
                (m.scores[0] != match_.score(0) || m.scores[1] != match_.score(1))) {
                fail("the final scores here differ from the server's");
                return;
            }
            state_ = State::over;
            wantsClose = true;
            ready();
            events_.over(m.ending, m.scores);
            return;
        }
        if (k == MessageKind::cutRefused && state_ == State::playing &&
            m.refusal == kPausedRefusal) {
            // The cut crossed the news of the pause: it is made again once the match resumes.
            cutPending_ = false;
            paused_ = true;
            return;
        }
        if (k == MessageKind::cutRefused && state_ == State::playing) {
            fail("the server refused this side's cut (" + std::to_string(m.refusal) + ")");
            return;
        }
        break;
    default:
        break;
    }
    fail("unexpected " + kindName(static_cast<std::uint8_t>(k)) + " from the server");
}

void ClientSession::applyState(const Message& m) {
    MatchSetup setup;
    setup.planetCount = m.planets;
    setup.seats = {Seat{SeatKind::person}, Seat{SeatKind::person}};
    // The same seed gives the same board as the server's.
    seedRandom(m.seed);
    match_.newGame(setup);
    for (int edge : m.cuts)
        if (match_.cut(match_.currentSeat(), edge) != CutRefusal::none) {
            fail("the match's cuts do not fit the board made here");
            return;
        }
    if (boardDigest(match_) != m.digest) {
        fail("the board here disagrees with the server's; stopping");
        return;
    }
    seat_ = m.seat;
    token_ = m.token;
    paused_ = m.paused;
    cutPending_ = false;
    options_.code = m.text;
    state_ = m.seat == kSpectatorSeat ? State::watching : State::playing;
    events_.started(m.text, m.seat, m.token);
    playIfOurTurn();
}

void ClientSession::applyCut(const Message& m) {
    if (static_cast<std::size_t>(m.ply) != match_.cutHistory().size() ||
        m.seat != match_.currentSeat()) {
        fail("a cut out of order from the server");
        return;
    }
    if (match_.cut(m.seat, m.edge) != CutRefusal::none) {
        fail("the server's cut of link " + std::to_string(m.edge) + " does not fit the board here");
        return;
    }
    if (boardDigest(match_) != m.digest || match_.score(0) != m.scores[0] ||
        match_.score(1) != m.scores[1]) {
        fail("the board here disagrees with the server's after cut " + std::to_string(m.ply + 1) +
             "; stopping");
        return;
    }
    if (m.seat == seat_)
        cutPending_ = false;
    events_.cutMade(m.ply, m.seat, m.edge, m.scores);
    playIfOurTurn();
}

void ClientSession::playIfOurTurn() {
    if (state_ != State::playing || paused_ || cutPending_ || !match_.gameInProgress() ||
        match_.currentSeat() != seat_)
        return;
    if (!options_.cutAtOnce) {
        cutWaiting_ = true;
        return;
    }
    cutNow();
}

void ClientSession::cutNow() {
    cutWaiting_ = false;
    if (state_ != State::playing || paused_ || cutPending_ || !match_.gameInProgress() ||
        match_.currentSeat() != seat_)
        return;
    const TArete* edge = chooseAreteAtLevel(*match_.board(), options_.level);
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

void ClientSession::fail(const std::string& why) {
    cutWaiting_ = false;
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
    queue(encode(m));
}

} // namespace vx::net
