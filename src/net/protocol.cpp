// The bytes of each message, written and read.
//
// Sections: writing; reading; codes and names; the messages.
#include "net/protocol.h"

#include "core/assertion.h"

namespace vx::net {

namespace {

// --- writing ---

class Writer {
  public:
    // Values above one byte fail the check instead of being cut down to their low eight bits.
    void u8(unsigned v) {
        check(v <= 0xff, "net message: byte field out of range");
        bytes.push_back(static_cast<std::uint8_t>(v));
    }
    // Little-endian, low byte first: 0x1234 is written as 0x34 then 0x12, the order Reader::u16
    // expects.
    void u16(unsigned v) {
        check(v <= 0xffff, "net message: 16-bit field out of range");
        u8(v & 0xff);
        u8(v >> 8);
    }
    // Eight bytes, least significant first; Reader::u64 puts them back in the same order.
    void u64(std::uint64_t v) {
        for (int k = 0; k < 8; ++k)
            u8(static_cast<unsigned>((v >> (8 * k)) & 0xff));
    }
    // The length goes in a single byte, so a string longer than 255 bytes fails u8's check even
    // where the limit would allow it. No terminator follows; the length alone marks where the text
    // ends.
    void text(const std::string& s, std::size_t limit) {
        check(s.size() <= limit, "net message: text longer than its bound");
        u8(static_cast<unsigned>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    // The message grows here; encode moves it out once the whole message is written and has been
    // read back.
    std::vector<std::uint8_t> bytes;
};

// --- reading ---

struct BadMessage {
    // The reason without the message kind; readMessage puts the kind's name in front of it.
    std::string what;
};

// A cursor over a borrowed buffer, so the bytes must outlive the reader. Every read checks the
// bounds and throws BadMessage instead of reading past size_.
class Reader {
  public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // The field name is used only to build the error text.
    unsigned u8(const char* field) {
        if (pos_ >= size_)
            throw BadMessage{std::string("ends before ") + field};
        return data_[pos_++];
    }
    unsigned u16(const char* field) {
        // The low byte is read in its own statement because the order in which the two operands of
        // | are evaluated is unspecified; writing both reads in one expression could swap the
        // bytes.
        unsigned lo = u8(field);
        return lo | (u8(field) << 8);
    }
    std::uint64_t u64(const char* field) {
        std::uint64_t v = 0;
        for (int k = 0; k < 8; ++k)
            v |= static_cast<std::uint64_t>(u8(field)) << (8 * k);
        return v;
    }
    // Values come from u8 or u16, so they are at most 65535 and fit in an int. For example,
    // ranged(2, 0, 1, "paused") throws "paused 2 outside 0..1".
    int ranged(unsigned value, int low, int high, const char* field) {
        if (static_cast<int>(value) < low || static_cast<int>(value) > high)
            throw BadMessage{std::string(field) + " " + std::to_string(value) + " outside " +
                             std::to_string(low) + ".." + std::to_string(high)};
        return static_cast<int>(value);
    }
    // The length is checked against the bound before it is checked against the bytes left. Because
    // pos_ never exceeds size_, size_ - pos_ cannot wrap around. A length of 0 gives an empty
    // string, which name() then rejects.
    std::string text(std::size_t limit, const char* field) {
        std::size_t length = u8(field);
        if (length > limit)
            throw BadMessage{std::string(field) + " of " + std::to_string(length) +
                             " bytes, more than " + std::to_string(limit)};
        if (size_ - pos_ < length)
            throw BadMessage{std::string("ends inside ") + field};
        std::string s(reinterpret_cast<const char*>(data_ + pos_), length);
        pos_ += length;
        return s;
    }
    // Code bytes must both fit kMaxCodeBytes and pass validCode, so a code read off the wire can
    // be compared with the server's codes as it stands.
    std::string code(const char* field) {
        std::string s = text(kMaxCodeBytes, field);
        if (!validCode(s))
            throw BadMessage{std::string(field) + " is not a match code"};
        return s;
    }
    std::string name(const char* field) {
        std::string s = text(kMaxNameBytes, field);
        if (!validName(s))
            throw BadMessage{std::string(field) + " is empty or holds a control byte"};
        return s;
    }
    // Only 0 and 1 are accepted; a 2 is an error, not a second way of saying true.
    bool flag(const char* field) { return ranged(u8(field), 0, 1, field) == 1; }
    // Trailing bytes are an error, so each message has exactly one accepted length.
    void end() {
        if (pos_ != size_)
            throw BadMessage{std::to_string(size_ - pos_) + " bytes after the last field"};
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Plies share the bound of links: a ply from 0 to kMaxLinks - 1 is accepted.
constexpr int kMaxPly = kMaxLinks;
// Scores are capped at the largest online planet count.
constexpr int kMaxScore = kMaxOnlinePlanets;
// Because encode reads back what it writes, a paused message whose secondsLeft exceeds this value
// fails on the sending side too.
constexpr int kMaxSecondsLeft = 3600;
// Refusal codes are accepted only from 0 up to kTakeBackRefused, so a refusal with a larger value
// can be neither read nor sent.
constexpr int kMaxRefusal = kTakeBackRefused;

} // namespace

// --- codes and names ---

bool validCode(std::string_view code) {
    // Only the length bounds and the character set are checked: "AB-12" passes if its length is
    // within the bounds, while "ab-12" fails on its lowercase letters.
    if (code.size() < kMinCodeBytes || code.size() > kMaxCodeBytes)
        return false;
    for (char c : code)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

// The limit counts bytes, not characters. Bytes at 0x80 and above pass, so a multibyte UTF-8 name
// is accepted; bytes below 0x20 and 0x7f are not.
bool validName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes)
        return false;
    for (char c : name) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7f)
            return false;
    }
    return true;
}

namespace {

// Pairs a reason with its line, in which {a} and {b} mark where the variable text goes.
struct ReasonForm {
    CloseReason reason;
    const char* line;
};
// Written by the server, read back by the game: one table for both ends.
constexpr ReasonForm kReasonForms[] = {
    {CloseReason::tooFast, "sending too fast"},
    {CloseReason::noGreeting, "no greeting within {a} s"},
    {CloseReason::badMessage, "bad message: {a}"},
    {CloseReason::serverFault, "the server failed on this message"},
    {CloseReason::unexpected, "unexpected {a}"},
    {CloseReason::versionMismatch,
     "version mismatch: the server speaks version {a}, the client version {b}"},
    {CloseReason::serverFull, "the server holds as many matches as it may"},
    {CloseReason::noOpenMatch, "no open match with the code {a}"},
    {CloseReason::noMatchUnderWay, "no match under way with the code {a}"},
    {CloseReason::noRejoin, "no match to rejoin with that code and token"},
    {CloseReason::replaced, "replaced by the same player's rejoin"},
    {CloseReason::tooManyRefusedCuts, "too many refused cuts"},
};

// Matches the line against a form whose {a} and {b} take any text up to what follows them.
bool matchForm(std::string_view form, std::string_view line, ReadReason& out) {
    // Holes are filled into a local and copied to out only on success, so a failed form leaves out
    // untouched; readCloseReason relies on this when it passes the same value to each form in
    // turn.
    ReadReason found;
    while (!form.empty()) {
        // npos when no hole is left; substr(0, npos) then takes the rest of the form as the
        // literal.
        const std::size_t hole = form.find('{');
        const std::string_view literal = form.substr(0, hole);
        if (line.substr(0, literal.size()) != literal)
            return false;
        line.remove_prefix(literal.size());
        if (hole == std::string_view::npos)
            break;
        // A hole is taken to be exactly three characters: any letter other than 'a' fills b, and
        // the next line skips all three.
        std::string& filled = form[hole + 1] == 'a' ? found.a : found.b;
        form.remove_prefix(hole + 3);
        const std::size_t next = form.find('{');
        const std::string_view after = form.substr(0, next);
        // A hole runs to the last place its following text fits, or to the line's end.
        const std::size_t end = after.empty() ? line.size() : line.rfind(after);
        // Two holes with no literal between them cannot be split, so such a form never matches; a
        // literal that is absent from the line fails too.
        if (end == std::string_view::npos || (after.empty() && next != std::string_view::npos))
            return false;
        filled = std::string(line.substr(0, end));
        line.remove_prefix(end);
    }
    // Text left after the form's last literal means the form ended before the line did.
    if (!line.empty())
        return false;
    out = std::move(found);
    return true;
}

} // namespace

// Fills a and b into the first form listed for the reason. A '{' that does not start {a} or {b} is
// copied as it stands. A reason with no form gives a alone. Substituted text is appended and never
// scanned again, so an a containing "{b}" stays literal.
std::string closeReasonLine(CloseReason reason, std::string_view a, std::string_view b) {
    for (const ReasonForm& f : kReasonForms) {
        if (f.reason != reason)
            continue;
        std::string line;
        for (const char* c = f.line; *c; ++c) {
            if (c[0] == '{' && (c[1] == 'a' || c[1] == 'b') && c[2] == '}') {
                line += c[1] == 'a' ? a : b;
                c += 2;
            } else {
                line += *c;
            }
        }
        return line;
    }
    return std::string(a);
}

// Forms are tried in table order and the first match wins. A line matching none keeps ReadReason's
// default reason, with the whole line in a.
ReadReason readCloseReason(std::string_view line) {
    ReadReason r;
    for (const ReasonForm& f : kReasonForms)
        if (matchForm(f.line, line, r)) {
            r.reason = f.reason;
            return r;
        }
    r.a = std::string(line);
    return r;
}

// Used in logs and read errors. A byte that names no kind gives "kind N".
std::string kindName(std::uint8_t kind) {
    switch (static_cast<MessageKind>(kind)) {
    case MessageKind::hello:
        return "hello";
    case MessageKind::list:
        return "list";
    case MessageKind::host:
        return "host";
    case MessageKind::join:
        return "join";
    case MessageKind::watch:
        return "watch";
    case MessageKind::rejoin:
        return "rejoin";
    case MessageKind::cut:
        return "cut";
    case MessageKind::leave:
        return "leave";
    case MessageKind::takeBack:
        return "takeBack";
    case MessageKind::welcome:
        return "welcome";
    case MessageKind::refused:
        return "refused";
    case MessageKind::matchList:
        return "matchList";
    case MessageKind::hosted:
        return "hosted";
    case MessageKind::matchState:
        return "matchState";
    case MessageKind::cutMade:
        return "cutMade";
    case MessageKind::cutRefused:
        return "cutRefused";
    case MessageKind::paused:
        return "paused";
    case MessageKind::resumed:
        return "resumed";
    case MessageKind::matchOver:
        return "matchOver";
    case MessageKind::closing:
        return "closing";
    case MessageKind::takenBack:
        return "takenBack";
    }
    return "kind " + std::to_string(kind);
}

// --- the messages ---

std::vector<std::uint8_t> encode(const Message& m) {
    // The kind byte comes first, then each kind's fields in the same order readMessage reads them.
    Writer w;
    w.u8(static_cast<unsigned>(m.kind));
    switch (m.kind) {
    case MessageKind::hello:
        w.u16(m.version);
        // Checked before writing so a bad name fails with its own message, instead of only at the
        // read-back below.
        check(validName(m.text), "net message: bad name");
        w.text(m.text, kMaxNameBytes);
        break;
    case MessageKind::host:
        // Only the one-byte range is checked here; the planet bounds are enforced by the read-back
        // check.
        w.u8(static_cast<unsigned>(m.planets));
        w.u8(m.assists ? 1 : 0);
        break;
    case MessageKind::join:
        // Only the length is bounded here; whether the text is a valid code is left to the
        // read-back.
        w.text(m.text, kMaxCodeBytes);
        w.u8(m.assists ? 1 : 0);
        break;
    case MessageKind::watch:
        w.text(m.text, kMaxCodeBytes);
        break;
    case MessageKind::rejoin:
        w.text(m.text, kMaxCodeBytes);
        w.u64(m.token);
        break;
    case MessageKind::cut:
        w.u16(static_cast<unsigned>(m.ply));
        w.u16(static_cast<unsigned>(m.edge));
        break;
    case MessageKind::takeBack:
        w.u16(static_cast<unsigned>(m.ply));
        break;
    // These kinds carry no fields: the message is the kind byte alone.
    case MessageKind::list:
    case MessageKind::leave:
    case MessageKind::resumed:
    case MessageKind::closing:
        break;
    case MessageKind::welcome:
        w.u16(m.version);
        break;
    case MessageKind::refused:
        w.text(m.text, kMaxReasonBytes);
        break;
    case MessageKind::matchList:
        // A count byte, then for each match its code, its planet count and its host's name.
        check(m.matches.size() <= kMaxListedMatches, "net message: too many matches listed");
        w.u8(static_cast<unsigned>(m.matches.size()));
        for (const OpenMatch& o : m.matches) {
            w.text(o.code, kMaxCodeBytes);
            w.u8(static_cast<unsigned>(o.planets));
            w.text(o.hostName, kMaxNameBytes);
        }
        break;
    case MessageKind::hosted:
        w.text(m.text, kMaxCodeBytes);
        w.u64(m.token);
        break;
    case MessageKind::matchState:
        // Field order: code, seed, planets, seat, token, both names, cut count, the cuts, digest,
        // paused, assists. It must stay in step with the matchState case in readMessage.
        w.text(m.text, kMaxCodeBytes);
        w.u64(m.seed);
        w.u8(static_cast<unsigned>(m.planets));
        w.u8(static_cast<unsigned>(m.seat));
        w.u64(m.token);
        w.text(m.names[0], kMaxNameBytes);
        w.text(m.names[1], kMaxNameBytes);
        check(m.cuts.size() <= static_cast<std::size_t>(kMaxLinks), "net message: too many cuts");
        w.u16(static_cast<unsigned>(m.cuts.size()));
        for (int c : m.cuts)
            w.u16(static_cast<unsigned>(c));
        w.u64(m.digest);
        w.u8(m.paused ? 1 : 0);
        w.u8(m.assists ? 1 : 0);
        break;
    case MessageKind::cutMade:
        w.u16(static_cast<unsigned>(m.ply));
        w.u8(static_cast<unsigned>(m.seat));
        w.u16(static_cast<unsigned>(m.edge));
        // Each score takes one byte, so a score above 255 fails u8's check. The reader also caps
        // scores at kMaxScore.
        w.u8(static_cast<unsigned>(m.scores[0]));
        w.u8(static_cast<unsigned>(m.scores[1]));
        w.u64(m.digest);
        break;
    case MessageKind::takenBack:
        w.u16(static_cast<unsigned>(m.ply));
        w.u8(static_cast<unsigned>(m.seat));
        w.u8(static_cast<unsigned>(m.scores[0]));
        w.u8(static_cast<unsigned>(m.scores[1]));
        w.u64(m.digest);
        break;
    case MessageKind::cutRefused:
        w.u8(static_cast<unsigned>(m.refusal));
        break;
    case MessageKind::paused:
        w.u8(static_cast<unsigned>(m.seat));
        w.u16(static_cast<unsigned>(m.secondsLeft));
        break;
    case MessageKind::matchOver:
        w.u8(static_cast<unsigned>(m.ending));
        w.u8(static_cast<unsigned>(m.scores[0]));
        w.u8(static_cast<unsigned>(m.scores[1]));
        break;
    }
    check(w.bytes.size() <= kMaxMessageBytes, "net message: longer than the bound");
    // What is written must read back: a message the reader would refuse is never sent.
    check(readMessage(w.bytes.data(), w.bytes.size()).message.has_value(),
          "net message: written outside the reader's ranges");
    return std::move(w.bytes);
}

// Empty and oversized input are rejected before any field is read; the result then carries an
// error and no message.
ReadResult readMessage(const std::uint8_t* data, std::size_t size) {
    ReadResult result;
    if (size == 0) {
        result.error = "empty message";
        return result;
    }
    if (size > kMaxMessageBytes) {
        result.error = "message of " + std::to_string(size) + " bytes, more than " +
                       std::to_string(kMaxMessageBytes);
        return result;
    }
    Reader r(data, size);
    Message m;
    // Any BadMessage thrown by a Reader call lands in the catch below, and no partly read message
    // is returned.
    try {
        unsigned kind = r.u8("kind");
        // A byte that names no kind still goes into m.kind, so the default case can refuse it and
        // kindName can print its number.
        m.kind = static_cast<MessageKind>(kind);
        switch (m.kind) {
        case MessageKind::hello:
            // The version is taken as it stands; no range is enforced here.
            m.version = static_cast<std::uint16_t>(r.u16("version"));
            m.text = r.name("name");
            break;
        case MessageKind::host:
            m.planets = r.ranged(r.u8("planets"), kMinOnlinePlanets, kMaxOnlinePlanets, "planets");
            m.assists = r.flag("assists");
            break;
        case MessageKind::join:
            m.text = r.code("code");
            m.assists = r.flag("assists");
            break;
        case MessageKind::watch:
            m.text = r.code("code");
            break;
        case MessageKind::rejoin:
            m.text = r.code("code");
            m.token = r.u64("token");
            break;
        case MessageKind::cut:
            m.ply = r.ranged(r.u16("ply"), 0, kMaxPly - 1, "ply");
            m.edge = r.ranged(r.u16("edge"), 0, kMaxLinks - 1, "edge");
            break;
        case MessageKind::takeBack:
            m.ply = r.ranged(r.u16("ply"), 0, kMaxPly - 1, "ply");
            break;
        case MessageKind::list:
        case MessageKind::leave:
        case MessageKind::resumed:
        case MessageKind::closing:
            break;
        case MessageKind::welcome:
            m.version = static_cast<std::uint16_t>(r.u16("version"));
            break;
        case MessageKind::refused:
            m.text = r.text(kMaxReasonBytes, "reason");
            break;
        case MessageKind::matchList: {
            // The count is ranged before the loop, so no more than kMaxListedMatches entries are
            // read.
            int count = r.ranged(r.u8("count"), 0, static_cast<int>(kMaxListedMatches), "count");
            for (int k = 0; k < count; ++k) {
                OpenMatch o;
                o.code = r.code("code");
                o.planets =
                    r.ranged(r.u8("planets"), kMinOnlinePlanets, kMaxOnlinePlanets, "planets");
                o.hostName = r.name("host name");
                m.matches.push_back(std::move(o));
            }
            break;
        }
        case MessageKind::hosted:
            m.text = r.code("code");
            m.token = r.u64("token");
            break;
        case MessageKind::matchState: {
            m.text = r.code("code");
            m.seed = r.u64("seed");
            m.planets = r.ranged(r.u8("planets"), kMinOnlinePlanets, kMaxOnlinePlanets, "planets");
            // Seats run from 0 to kSpectatorSeat here, while cutMade, takenBack and paused accept
            // only seats 0 and 1.
            m.seat = r.ranged(r.u8("seat"), 0, kSpectatorSeat, "seat");
            m.token = r.u64("token");
            m.names[0] = r.name("name of player 1");
            m.names[1] = r.name("name of player 2");
            int count = r.ranged(r.u16("cut count"), 0, kMaxLinks, "cut count");
            // The reserve is bounded because the count was ranged first. A count larger than the
            // bytes that remain still fails at the first missing cut.
            m.cuts.reserve(static_cast<std::size_t>(count));
            for (int k = 0; k < count; ++k)
                m.cuts.push_back(r.ranged(r.u16("cut"), 0, kMaxLinks - 1, "cut"));
            m.digest = r.u64("digest");
            m.paused = r.flag("paused");
            m.assists = r.flag("assists");
            break;
        }
        case MessageKind::takenBack:
            m.ply = r.ranged(r.u16("ply"), 0, kMaxPly - 1, "ply");
            m.seat = r.ranged(r.u8("seat"), 0, 1, "seat");
            m.scores[0] = r.ranged(r.u8("score"), 0, kMaxScore, "score");
            m.scores[1] = r.ranged(r.u8("score"), 0, kMaxScore, "score");
            m.digest = r.u64("digest");
            break;
        case MessageKind::cutMade:
            m.ply = r.ranged(r.u16("ply"), 0, kMaxPly - 1, "ply");
            m.seat = r.ranged(r.u8("seat"), 0, 1, "seat");
            m.edge = r.ranged(r.u16("edge"), 0, kMaxLinks - 1, "edge");
            m.scores[0] = r.ranged(r.u8("score"), 0, kMaxScore, "score");
            m.scores[1] = r.ranged(r.u8("score"), 0, kMaxScore, "score");
            m.digest = r.u64("digest");
            break;
        case MessageKind::cutRefused:
            m.refusal = r.ranged(r.u8("refusal"), 0, kMaxRefusal, "refusal");
            break;
        case MessageKind::paused:
            m.seat = r.ranged(r.u8("seat"), 0, 1, "seat");
            m.secondsLeft = r.ranged(r.u16("seconds left"), 0, kMaxSecondsLeft, "seconds left");
            break;
        case MessageKind::matchOver:
            // The upper bound is the literal 3, so an Ending value above 3 can be neither read
            // nor, through encode's read-back, sent.
            m.ending = static_cast<Ending>(r.ranged(r.u8("ending"), 0, 3, "ending"));
            m.scores[0] = r.ranged(r.u8("score"), 0, kMaxScore, "score");
            m.scores[1] = r.ranged(r.u8("score"), 0, kMaxScore, "score");
            break;
        default:
            throw BadMessage{"not a kind of message"};
        }
        // Runs only after every field has been read, so leftover bytes fail any kind of message.
        r.end();
    } catch (const BadMessage& bad) {
        // An unknown kind byte N gives "kind N: not a kind of message". The kind byte itself is
        // always present, because size was checked to be non-zero.
        result.error = kindName(static_cast<std::uint8_t>(m.kind)) + ": " + bad.what;
        return result;
    }
    // The message is set only when every field and the end check have passed; otherwise the result
    // carries only the error.
    result.message = std::move(m);
    return result;
}

} // namespace vx::net
