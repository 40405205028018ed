// Sections: the replay of a record's events; writing; reading; the date.
#include "match/gamerecord.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "board/boardtext.h"
#include "core/assertion.h"
#include "core/quote.h"
#include "core/version.h"

namespace vx {

namespace {

// --- the replay of a record's events ---

// A record's game played event by event on a board, with the rules' checks: each event either
// fits the game as it stands or is refused with what is wrong.
class Replayer {
  public:
    // Holds a reference to the record, so the record must outlive the replayer; the board is built
    // from the record's start position, and the opener moves first.
    Replayer(const GameRecord& record) : record_(record), board_(boardFrom(record.start)) {
        seatToMove_ = record.opener;
    }

    // Empty when the event fits; otherwise what is wrong with it.
    std::string apply(const MatchEvent& e) {
        // Checked before anything else because every later step indexes the two-entry seat and
        // player arrays by this seat.
        if (e.seat != 0 && e.seat != 1)
            return "no such seat";
        switch (e.kind) {
        case MatchEventKind::cut: return cut(e);
        // A hint changes nothing on the board; it is refused only when the seat could not ask for
        // it now.
        case MatchEventKind::hint:
            if (const std::string refused = personsTurn(e.seat, "a hint"); !refused.empty())
                return refused;
            return "";
        case MatchEventKind::takeBack: return takeBack(e);
        }
        // Reached only by a kind value outside the three handled, since the switch has no default.
        return "unknown event";
    }

    // Moves the board and the standing cuts out, so the replayer has no board afterwards and this
    // must be its last call; the players are copied.
    RecordPosition release() {
        RecordPosition p;
        p.board = std::move(board_);
        p.players = players_;
        p.seatToMove = seatToMove_;
        p.cuts = std::move(cuts_);
        return p;
    }

    // Valid only before release, which empties board_.
    const Tgraphe& board() const { return *board_; }
    std::int32_t score(int seat) const { return players_[static_cast<std::size_t>(seat)].score; }

  private:
    // Reads the seat kinds of the record's setup; remote and computer seats both count as not a
    // person.
    bool isPerson(int seat) const {
        return record_.setup.seats[static_cast<std::size_t>(seat)].kind == SeatKind::person;
    }

    // The shared checks for hints and take-backs, in this order: the game must not be over, it
    // must be the seat's turn, and the seat must be a person. Seat 1 asking on seat 0's turn gives
    // "a hint by player 2 on player 1's turn".
    std::string personsTurn(int seat, const std::string& what) const {
        if (!board_->hasAreteLeft())
            return what + " after the last cut";
        if (seat != seatToMove_)
            return what + " by player " + std::to_string(seat + 1) + " on player " +
                   std::to_string(seatToMove_ + 1) + "'s turn";
        if (!isPerson(seat))
            return what + " for a computer seat";
        return "";
    }

    std::string cut(const MatchEvent& e) {
        if (!board_->hasAreteLeft())
            return "a cut after the last link";
        if (e.seat != seatToMove_)
            return "player " + std::to_string(e.seat + 1) + " cuts on player " +
                   std::to_string(seatToMove_ + 1) + "'s turn";
        // Link numbers index the board's list of links, so only 0 to size minus one are accepted.
        if (e.link < 0 || static_cast<std::size_t>(e.link) >= board_->listAretes.size())
            return "link " + std::to_string(e.link) + " is not on the board";
        TArete& link = board_->arete(e.link);
        if (link.removed)
            return "link " + std::to_string(e.link) + " is cut already";
        Tplayer& player = players_[static_cast<std::size_t>(e.seat)];
        const std::int32_t before = player.score;
        board_->cutArete(link, player);
        // The capture count is the score gain cutArete gives the cutting player: a score of 4
        // before and 5 after means the line must say 1. The board already carries the cut when the
        // count is refused.
        if (player.score - before != e.captured)
            return "the cut captures " + std::to_string(player.score - before) + ", not " +
                   std::to_string(e.captured);
        cuts_.push_back(e);
        // The turn passes to the other seat after every accepted cut, whether it captured or not.
        seatToMove_ = 1 - e.seat;
        return "";
    }

    std::string takeBack(const MatchEvent& e) {
        if (const std::string refused = personsTurn(e.seat, "a take-back"); !refused.empty())
            return refused;
        // Searches from the newest cut back to the last one made by a person seat; any computer or
        // remote cuts after it are undone with it.
        int personsCut = -1;
        for (std::size_t k = cuts_.size(); k-- > 0;)
            if (isPerson(cuts_[k].seat)) {
                personsCut = static_cast<int>(k);
                break;
            }
        if (personsCut < 0)
            return "a take-back with no person's cut to take back";
        // With cuts_ holding a person's cut and then a computer's reply, personsCut is 0 and
        // undone is 2, so the line must read "takeback SEAT 2".
        const int undone = static_cast<int>(cuts_.size()) - personsCut;
        if (undone != e.undone)
            return "the take-back undoes " + std::to_string(undone) + " cuts, not " +
                   std::to_string(e.undone);
        // Undoes newest first, so each link is restored on the board as it stood right after that
        // cut; the seat to move ends as the seat of the oldest undone cut, the person's.
        while (static_cast<int>(cuts_.size()) > personsCut) {
            const MatchEvent c = cuts_.back();
            cuts_.pop_back();
            board_->restoreArete(board_->arete(c.link), players_[static_cast<std::size_t>(c.seat)]);
            seatToMove_ = c.seat;
        }
        return "";
    }

    const GameRecord& record_;
    std::unique_ptr<Tgraphe> board_;
    std::array<Tplayer, 2> players_;
    int seatToMove_ = 0;
    // The accepted cuts still standing, oldest first; takeBack pops them from the end.
    std::vector<MatchEvent> cuts_;
};

// --- writing ---

const char* kindName(SeatKind kind) {
    // Any kind other than person and remote, computer included, is written as computer.
    switch (kind) {
    case SeatKind::person: return "person";
    case SeatKind::remote: return "remote";
    case SeatKind::computer: break;
    }
    return "computer";
}

// --- reading ---

struct RecordError {
    // The line the reading stopped at, counted from 1.
    int line;
    std::string what;
};

// Splits on any white space that stream extraction skips, so runs of spaces or tabs act as one
// separator and a blank line gives no tokens.
std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string t;
    while (in >> t)
        out.push_back(t);
    return out;
}

// Only a token that from_chars reads whole gives a value: an empty token, trailing characters such
// as "12x", or a value out of the type's range give none.
template <typename Number> std::optional<Number> parseNumber(const std::string& t) {
    const char* first = t.data();
    const char* last = t.data() + t.size();
    Number value{};
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last)
        return std::nullopt;
    return value;
}

class Reader {
  public:
    explicit Reader(std::istream& in) : in_(in) {}

    // The first line must be the header, with no blank or comment line before it; every later line
    // is one fact, checked as it comes.
    GameRecord read() {
        std::string raw;
        if (!nextLine(raw))
            throw RecordError{1, "the file is empty"};
        header(raw);
        while (nextLine(raw)) {
            // Blank lines (of any white space the words are split on) and comments are skipped.
            const std::vector<std::string> t = tokens(raw);
            if (t.empty() || t[0][0] == '#')
                continue;
            fact(t);
        }
        // The end-of-file checks report the line after the last one read.
        ++line_;
        // A record with a complete description and no move still gets its replayer here, so the
        // result check below always has a board.
        if (!replayer_)
            board("the record ends before its board is complete");
        // A game whose links are all cut must end with its result line; a record with links left
        // and no result is a game in progress and is accepted.
        if (!record_.result && !replayer_->board().hasAreteLeft())
            throw RecordError{line_, "the result line is missing after the last cut"};
        return std::move(record_);
    }

  private:
    // The next line ended by LF, CR LF or a CR alone; false at the end.
    bool nextLine(std::string& line) {
        // Reads the stream buffer byte by byte rather than with getline, so a lone CR also ends a
        // line.
        line.clear();
        std::streambuf* buf = in_.rdbuf();
        bool any = false;
        for (;;) {
            const int c = buf->sbumpc();
            // A last line without an ending still counts and is returned; the call after it
            // returns false.
            if (c == std::char_traits<char>::eof()) {
                if (any)
                    ++line_;
                return any;
            }
            any = true;
            // Every byte, line endings included, counts toward the limit; the error is charged to
            // the line being read, and 64 MiB shifted right by 20 prints as 64.
            if (++bytes_ > kMaxRecordBytes)
                throw RecordError{line_ + 1, "the record is longer than " +
                                                 std::to_string(kMaxRecordBytes >> 20) + " MiB"};
            if (c == '\n' || c == '\r') {
                // A CR followed by LF is one ending, so CR LF files number their lines as LF files
                // do.
                if (c == '\r' && buf->sgetc() == '\n')
                    buf->sbumpc();
                ++line_;
                return true;
            }
            line += static_cast<char>(c);
        }
    }

    void header(const std::string& raw) {
        const auto t = tokens(raw);
        // Exactly two tokens, the format name and a version; the line is always 1 since the header
        // is the first line.
        if (t.size() != 2 || t[0] != kRecordFormatName)
            throw RecordError{1, std::string("not a game record (the first line is not \"") +
                                     kRecordFormatName + " VERSION\")"};
        const auto version = parseNumber<int>(t[1]);
        if (!version || *version < 1)
            throw RecordError{1, "record format " + quoteToken(t[1]) + " is not a version"};
        // Versions 1 up to kRecordFormatVersion are read; anything newer is refused.
        if (*version > kRecordFormatVersion)
            throw RecordError{1, "record format " + std::to_string(*version) +
                                     " comes from a newer game (this one reads up to " +
                                     std::to_string(kRecordFormatVersion) + ")"};
    }

    [[noreturn]] void fail(const std::string& what) const { throw RecordError{line_, what}; }

    // The message quotes the line's key, t[0], and the form it should have.
    void arity(const std::vector<std::string>& t, std::size_t n, const char* form) const {
        if (t.size() != n)
            fail(std::string("a ") + t[0] + " line reads \"" + form + "\"");
    }

    // Both bounds are inclusive.
    int integer(const std::string& t, int low, int high, const char* what) const {
        const auto v = parseNumber<int>(t);
        if (!v)
            fail(std::string(what) + " " + quoteToken(t) + " is not a number");
        if (*v < low || *v > high)
            fail(std::string(what) + " " + std::to_string(*v) + " is outside " +
                 std::to_string(low) + ".." + std::to_string(high));
        return *v;
    }

    // Refuses infinities and NaN as well as text that is not a number.
    float coordinate(const std::string& t) const {
        const auto v = parseNumber<float>(t);
        if (!v || !std::isfinite(*v))
            fail("coordinate " + quoteToken(t) + " is not a finite number");
        return *v;
    }

    // Keeps only printable ASCII without spaces, bytes 0x21 to 0x7e, up to kMaxRecordFieldBytes
    // long.
    std::string field(const std::string& t, const char* what) const {
        if (t.size() > kMaxRecordFieldBytes)
            fail(std::string("the ") + what + " is longer than " +
                 std::to_string(kMaxRecordFieldBytes) + " bytes");
        for (unsigned char c : t)
            if (c < 0x21 || c > 0x7e)
                fail(std::string("the ") + what + " " + quoteToken(t) + " is not plain text");
        return t;
    }

    // Marks a once-only line as seen; a second one fails on the current line.
    void once(bool& seen, const std::string& key) const {
        if (seen)
            fail("a second " + key + " line");
        seen = true;
    }

    // Lines that describe the game must come before its first move.
    void beforePlay(const std::string& key) const {
        // The replayer exists from the first move or result on, so its presence marks that play
        // has begun.
        if (replayer_)
            fail("a " + key + " line after the first move");
    }

    void fact(const std::vector<std::string>& t) {
        const std::string& key = t[0];
        // After the result only blank and comment lines may follow, since those are skipped before
        // fact is called.
        if (record_.result)
            fail("a line after the result");
        if (key == "version") {
            beforePlay(key);
            arity(t, 2, "version TEXT");
            once(seen_.version, key);
            record_.gameVersion = field(t[1], "version");
        } else if (key == "date") {
            beforePlay(key);
            arity(t, 2, "date TEXT");
            once(seen_.date, key);
            record_.date = field(t[1], "date");
        } else if (key == "seed") {
            beforePlay(key);
            arity(t, 2, "seed NUMBER");
            once(seen_.seed, key);
            const auto v = parseNumber<std::uint64_t>(t[1]);
            if (!v)
                fail("seed " + quoteToken(t[1]) + " is not a number");
            record_.seed = *v;
        } else if (key == "seat") {
            seat(t);
        } else if (key == "opener") {
            beforePlay(key);
            arity(t, 2, "opener SEAT");
            once(seen_.opener, key);
            // Stored 0-based: "opener 1" gives seat 0.
            record_.opener = integer(t[1], 1, 2, "seat") - 1;
        } else if (key == "view") {
            beforePlay(key);
            arity(t, 8, "view EX EY EZ LX LY LZ own|framed");
            once(seen_.view, key);
            RecordView v;
            v.eye = Vec3{coordinate(t[1]), coordinate(t[2]), coordinate(t[3])};
            v.look = Vec3{coordinate(t[4]), coordinate(t[5]), coordinate(t[6])};
            if (t[7] != "own" && t[7] != "framed")
                fail("view " + quoteToken(t[7]) + " is neither own nor framed");
            v.own = t[7] == "own";
            record_.view = v;
        } else if (key == "planets") {
            beforePlay(key);
            arity(t, 2, "planets COUNT");
            once(seen_.planets, key);
            // The count fixes how many planet lines must follow and bounds the planet numbers of
            // every link.
            planetCount_ = integer(t[1], 1, maxBoardTextPlanets, "planet count");
            record_.setup.planetCount = planetCount_;
        } else if (key == "planet") {
            planet(t);
        } else if (key == "link") {
            link(t);
        } else if (key == "cut" || key == "hint" || key == "takeback") {
            event(t);
        } else if (key == "result") {
            result(t);
        } else {
            fail("unknown line " + quoteToken(key));
        }
    }

    void seat(const std::vector<std::string>& t) {
        beforePlay("seat");
        arity(t, 4, "seat SEAT person|computer|remote LEVEL");
        const int s = integer(t[1], 1, 2, "seat") - 1;
        // Each of the two seats may appear once, in either order; the flag is chosen by the seat's
        // index.
        once(seen_.seats[static_cast<std::size_t>(s)], "seat " + t[1]);
        Seat& seat = record_.setup.seats[static_cast<std::size_t>(s)];
        if (t[2] == "person")
            seat.kind = SeatKind::person;
        else if (t[2] == "computer")
            seat.kind = SeatKind::computer;
        else if (t[2] == "remote")
            seat.kind = SeatKind::remote;
        else
            fail("seat kind " + quoteToken(t[2]) + " is not person, computer or remote");
        // A level word is required for every seat kind, person included, since the line must have
        // four tokens.
        if (!parseLevel(t[3], seat.level))
            fail("level " + quoteToken(t[3]) + " is not beginner, easy, normal or expert");
    }

    void planet(const std::vector<std::string>& t) {
        beforePlay("planet");
        arity(t, 5, "planet INDEX X Y Z");
        // Planets come after their count and before any link, numbered 0, 1, 2 and on with no gap,
        // and no more than the count.
        if (!seen_.planets)
            fail("a planet before the planet count");
        if (!record_.start.links.empty())
            fail("a planet after the first link");
        const int expected = static_cast<int>(record_.start.planets.size());
        if (expected >= planetCount_)
            fail("more planets than the count of " + std::to_string(planetCount_));
        const int k = integer(t[1], 0, maxBoardTextPlanets - 1, "planet");
        if (k != expected)
            fail("planet " + std::to_string(k) + " where planet " + std::to_string(expected) +
                 " is due");
        record_.start.planets.push_back({coordinate(t[2]), coordinate(t[3]), coordinate(t[4])});
    }

    void link(const std::vector<std::string>& t) {
        beforePlay("link");
        // The optional fourth token must be x, which marks the link as already cut in the start
        // position.
        if (t.size() != 3 && !(t.size() == 4 && t[3] == "x"))
            fail("a link line reads \"link I J\", or \"link I J x\" for a link cut before");
        if (static_cast<int>(record_.start.planets.size()) != planetCount_)
            fail("a link before every planet is placed");
        if (record_.start.links.size() >= static_cast<std::size_t>(maxBoardTextEdges))
            fail("more than " + std::to_string(maxBoardTextEdges) + " links");
        const int i = integer(t[1], 0, planetCount_ - 1, "planet");
        const int j = integer(t[2], 0, planetCount_ - 1, "planet");
        if (i == j)
            fail("planet " + std::to_string(i) + " is linked to itself");
        // The table of seen pairs is sized planetCount squared at the first link, when the count
        // is final.
        if (linked_.empty())
            linked_.assign(static_cast<std::size_t>(planetCount_) * static_cast<std::size_t>(planetCount_), 0);
        // Each pair is kept once under (smaller, larger), so "link 3 1" after "link 1 3" is a
        // duplicate: with 20 planets both use index 1*20+3 = 23.
        auto& seen = linked_[static_cast<std::size_t>(std::min(i, j)) * static_cast<std::size_t>(planetCount_) +
                             static_cast<std::size_t>(std::max(i, j))];
        if (seen)
            fail("planets " + std::to_string(i) + " and " + std::to_string(j) + " are linked twice");
        seen = 1;
        record_.start.links.push_back({i, j, t.size() == 4});
    }

    // Once the first move or the result comes, the board and the seats must be complete.
    void board(const std::string& why) {
        if (replayer_)
            return;
        // Seed and view are optional and not checked here; the first missing required line, in
        // this order, is named.
        const char* missing = !seen_.version    ? "version"
                              : !seen_.date     ? "date"
                              : !seen_.seats[0] ? "seat 1"
                              : !seen_.seats[1] ? "seat 2"
                              : !seen_.opener   ? "opener"
                              : !seen_.planets  ? "planets"
                                                : nullptr;
        if (missing)
            fail(why + ": the " + missing + " line is missing");
        if (static_cast<int>(record_.start.planets.size()) != planetCount_)
            fail(why + ": " + std::to_string(record_.start.planets.size()) + " of " +
                 std::to_string(planetCount_) + " planets are placed");
        // The board is built from the start position read so far, which cannot change afterwards
        // since beforePlay refuses description lines from here on.
        replayer_.emplace(record_);
    }

    void event(const std::vector<std::string>& t) {
        // The first move completes the board, so a missing description line is reported at the
        // first move's line.
        board("a move before the board is complete");
        MatchEvent e;
        if (t[0] == "cut") {
            arity(t, 4, "cut SEAT LINK CAPTURED");
            e.kind = MatchEventKind::cut;
            e.seat = integer(t[1], 1, 2, "seat") - 1;
            e.link = integer(t[2], 0, maxBoardTextEdges - 1, "link");
            // A cut captures 0, 1 or 2 planets here; the replayer checks the actual number.
            e.captured = integer(t[3], 0, 2, "capture count");
        } else if (t[0] == "hint") {
            arity(t, 2, "hint SEAT");
            e.kind = MatchEventKind::hint;
            e.seat = integer(t[1], 1, 2, "seat") - 1;
        } else {
            arity(t, 3, "takeback SEAT CUTS");
            e.kind = MatchEventKind::takeBack;
            e.seat = integer(t[1], 1, 2, "seat") - 1;
            e.undone = integer(t[2], 1, maxBoardTextEdges, "cut count");
        }
        // The bound is checked before replaying, so the event that would pass kMaxRecordEvents is
        // refused unapplied.
        if (record_.events.size() >= static_cast<std::size_t>(kMaxRecordEvents))
            fail("more than " + std::to_string(kMaxRecordEvents) + " moves");
        // Rule errors come back as text and are reported on this line.
        if (const std::string wrong = replayer_->apply(e); !wrong.empty())
            fail(wrong);
        record_.events.push_back(e);
    }

    void result(const std::vector<std::string>& t) {
        board("a result before the board is complete");
        arity(t, 3, "result SCORE1 SCORE2");
        // Scores are bounded by the planet limit first, then compared with the scores the replayed
        // cuts gave.
        const std::array<std::int32_t, 2> scores{integer(t[1], 0, maxBoardTextPlanets, "score"),
                                                 integer(t[2], 0, maxBoardTextPlanets, "score")};
        if (replayer_->board().hasAreteLeft())
            fail("a result while links are left");
        if (scores[0] != replayer_->score(0) || scores[1] != replayer_->score(1))
            fail("the result " + std::to_string(scores[0]) + "-" + std::to_string(scores[1]) +
                 " differs from the cuts' " + std::to_string(replayer_->score(0)) + "-" +
                 std::to_string(replayer_->score(1)));
        record_.result = scores;
    }

    struct Seen {
        bool version = false, date = false, seed = false, opener = false, planets = false,
             view = false;
        std::array<bool, 2> seats{false, false};
    };

    std::istream& in_;
    // Bytes read so far, against kMaxRecordBytes.
    std::size_t bytes_ = 0;
    // Lines consumed so far; nextLine counts each one as it ends.
    int line_ = 0;
    GameRecord record_;
    Seen seen_;
    int planetCount_ = 0;
    // One byte per ordered planet pair, used only at index (min, max); empty until the first link.
    std::vector<std::uint8_t> linked_;
    std::optional<Replayer> replayer_;
};

} // namespace

GameRecord recordOf(const MatchController& match, const std::string& date,
                    std::optional<std::uint64_t> seed) {
    check(match.board() != nullptr, "recordOf: no game");
    GameRecord r;
    r.gameVersion = gameVersion;
    r.date = date;
    r.seed = seed;
    r.setup = match.setup();
    // The planet count comes from the start position, so the written planets line always matches
    // the planet lines after it.
    r.setup.planetCount = static_cast<int>(match.startPosition().planets.size());
    r.opener = match.openerOfGame();
    r.start = match.startPosition();
    r.events = match.events();
    // A game still in progress gets no result, which the reader accepts while links are left.
    if (!match.gameInProgress())
        r.result = std::array<std::int32_t, 2>{match.score(0), match.score(1)};
    return r;
}

void writeGameRecord(const GameRecord& r, std::ostream& out) {
    // Lines go out in the order the reader requires: header, description, planets, links, moves,
    // result.
    out << kRecordFormatName << ' ' << kRecordFormatVersion << '\n';
    out << "# Vortalix 3D game: seats, the board as it began, then every move in order\n";
    out << "version " << r.gameVersion << '\n';
    out << "date " << r.date << '\n';
    if (r.seed)
        out << "seed " << *r.seed << '\n';
    for (int s = 0; s < 2; ++s) {
        const Seat& seat = r.setup.seats[static_cast<std::size_t>(s)];
        out << "seat " << s + 1 << ' ' << kindName(seat.kind) << ' ' << levelName(seat.level)
            << '\n';
    }
    out << "opener " << r.opener + 1 << '\n';
    std::ostringstream places;
    // Enough digits that each float reads back as the same value; only the view and planet lines
    // go through this stream.
    places.precision(std::numeric_limits<float>::max_digits10);
    if (r.view) {
        const RecordView& v = *r.view;
        places << "view " << v.eye.x << ' ' << v.eye.y << ' ' << v.eye.z << ' ' << v.look.x << ' '
               << v.look.y << ' ' << v.look.z << (v.own ? " own\n" : " framed\n");
    }
    places << "planets " << r.start.planets.size() << '\n';
    for (std::size_t k = 0; k < r.start.planets.size(); ++k) {
        const Vec3& p = r.start.planets[k];
        places << "planet " << k << ' ' << p.x << ' ' << p.y << ' ' << p.z << '\n';
    }
    out << places.str();
    // Links keep their board order, which gives them the numbers that cut lines refer to.
    for (const StartLink& l : r.start.links)
        out << "link " << l.sommet1 << ' ' << l.sommet2 << (l.cut ? " x\n" : "\n");
    out << "# cut SEAT LINK CAPTURED, hint SEAT, takeback SEAT CUTS\n";
    // Seats are written 1-based, as the reader expects.
    for (const MatchEvent& e : r.events) {
        switch (e.kind) {
        case MatchEventKind::cut:
            out << "cut " << e.seat + 1 << ' ' << e.link << ' ' << e.captured << '\n';
            break;
        case MatchEventKind::hint: out << "hint " << e.seat + 1 << '\n'; break;
        case MatchEventKind::takeBack:
            out << "takeback " << e.seat + 1 << ' ' << e.undone << '\n';
            break;
        }
    }
    // Omitted while the game is in progress.
    if (r.result)
        out << "result " << (*r.result)[0] << ' ' << (*r.result)[1] << '\n';
}

std::string gameRecordText(const GameRecord& record) {
    std::ostringstream out;
    writeGameRecord(record, out);
    return out.str();
}

GameRecordRead readGameRecord(std::istream& in, const std::string& name) {
    GameRecordRead r;
    try {
        // On either kind of failure the record stays empty and only the error is set; other
        // exceptions carry no line number.
        r.record = Reader(in).read();
    } catch (const RecordError& e) {
        r.error = printablePath(name) + ": line " + std::to_string(e.line) + ": " + e.what;
    } catch (const std::exception& e) {
        r.error = printablePath(name) + ": unreadable record: " + e.what();
    }
    return r;
}

GameRecordRead readGameRecord(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    return readGameRecord(in, name);
}

// The record must have been read without error or come from recordOf, since every applied event
// has to fit. Counts past the record's events stop at its length, so any large count gives the
// final position.
RecordPosition positionAfter(const GameRecord& record, std::size_t eventCount) {
    Replayer replayer(record);
    for (std::size_t k = 0; k < eventCount && k < record.events.size(); ++k) {
        const std::string wrong = replayer.apply(record.events[k]);
        check(wrong.empty(), "positionAfter: a record that was not read");
    }
    return replayer.release();
}

// --- the date ---

std::string recordDateNow() {
    // UTC from the system clock, to the second; the format gives 20 characters, within the 32-byte
    // buffer.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace vx
