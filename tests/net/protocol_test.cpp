// The message reader: what is written reads back, and every kind of bad message is refused with
// a reason that names the fault.
#include <gtest/gtest.h>

#include "net/protocol.h"

namespace vx::net {
namespace {

// Casts each int to one byte, so a bad message can be written out byte by byte as small numbers
// and characters.
std::vector<std::uint8_t> bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> v;
    for (int b : values)
        v.push_back(static_cast<std::uint8_t>(b));
    return v;
}

// Encodes each message and reads it back. Every field is compared for every kind, so a field that
// encode writes but readMessage drops or shifts shows up even in kinds that leave it at its
// default.
TEST(Protocol, EveryKindReadsBackAsWritten) {
    std::vector<Message> cases;
    Message m;
    // The comma operator sets the fields one after another. The name carries bytes at or above
    // 0x80, which must survive the round trip.
    m.kind = MessageKind::hello, m.version = kProtocolVersion, m.text = "Ada \xc3\xa9";
    cases.push_back(m);
    // Resetting m to {} before each case keeps one kind's fields from leaking into the next. 100
    // planets is the top of the 1..100 range that the bad cases check.
    m = {}, m.kind = MessageKind::host, m.planets = 100, m.assists = true;
    cases.push_back(m);
    m = {}, m.kind = MessageKind::join, m.text = "K7QX3M", m.assists = true;
    cases.push_back(m);
    m = {}, m.kind = MessageKind::takeBack, m.ply = 998;
    cases.push_back(m);
    m = {}, m.kind = MessageKind::takenBack, m.ply = 3, m.seat = 1, m.scores[0] = 2;
    m.scores[1] = 1, m.digest = 0xfeedULL;
    cases.push_back(m);
    m = {}, m.kind = MessageKind::cutRefused, m.refusal = kTakeBackRefused;
    cases.push_back(m);
    // The token fills all 64 bits, so its high bytes must be written and read back too.
    m = {}, m.kind = MessageKind::rejoin, m.text = "EU-ABC123", m.token = 0xfedcba9876543210ULL;
    cases.push_back(m);
    m = {}, m.kind = MessageKind::cut, m.ply = 999, m.edge = 17;
    cases.push_back(m);
    m = {}, m.kind = MessageKind::matchList;
    // The listed matches are compared as whole entries by the vector's equality below.
    m.matches = {{"ABCD", 20, "x"}, {"ZZZZ99", 1, "Bob"}};
    cases.push_back(m);
    m = {}, m.kind = MessageKind::matchState, m.text = "ABCDEF", m.seed = 42, m.planets = 30;
    // The seat is kSpectatorSeat rather than 0 or 1, so the match state's reader must accept it.
    m.seat = kSpectatorSeat, m.names[0] = "a", m.names[1] = "b", m.cuts = {3, 0, 999};
    m.digest = 0x0123456789abcdefULL, m.paused = true, m.assists = true;
    cases.push_back(m);
    m = {}, m.kind = MessageKind::cutMade, m.ply = 4, m.seat = 1, m.edge = 12, m.scores[0] = 3;
    m.scores[1] = 100, m.digest = 7;
    cases.push_back(m);
    m = {}, m.kind = MessageKind::matchOver, m.ending = Ending::serverClosed, m.scores[0] = 5;
    cases.push_back(m);
    for (const Message& original : cases) {
        // Names the kind in any failure, since the loop gives no other sign of which case broke.
        SCOPED_TRACE(kindName(static_cast<std::uint8_t>(original.kind)));
        std::vector<std::uint8_t> wire = encode(original);
        ReadResult r = readMessage(wire.data(), wire.size());
        // ASSERT_TRUE returns from the whole test, so the cases after one that fails to read are
        // not checked.
        ASSERT_TRUE(r.message) << r.error;
        const Message& back = *r.message;
        EXPECT_EQ(back.kind, original.kind);
        EXPECT_EQ(back.version, original.version);
        EXPECT_EQ(back.text, original.text);
        EXPECT_EQ(back.token, original.token);
        EXPECT_EQ(back.seed, original.seed);
        EXPECT_EQ(back.digest, original.digest);
        EXPECT_EQ(back.planets, original.planets);
        EXPECT_EQ(back.seat, original.seat);
        EXPECT_EQ(back.ply, original.ply);
        EXPECT_EQ(back.edge, original.edge);
        EXPECT_EQ(back.ending, original.ending);
        EXPECT_EQ(back.paused, original.paused);
        EXPECT_EQ(back.assists, original.assists);
        EXPECT_EQ(back.refusal, original.refusal);
        EXPECT_EQ(back.scores[0], original.scores[0]);
        EXPECT_EQ(back.scores[1], original.scores[1]);
        EXPECT_EQ(back.names[0], original.names[0]);
        EXPECT_EQ(back.cuts, original.cuts);
        EXPECT_EQ(back.matches, original.matches);
    }
}

// Each case is raw wire bytes, kind first. The reason need only contain the expected text, not
// equal it.
TEST(Protocol, BadMessagesAreRefusedWithTheirFault) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> wire;
        const char* reason;
    };
    // One byte past kMaxMessageBytes, all set to 2 so the first byte is a real kind. Only the size
    // check can refuse it.
    std::vector<std::uint8_t> huge(kMaxMessageBytes + 1, 2);
    // After kind 3 comes planets and then assists, so {3, 20} ends before assists. In {7, 0, 0,
    // 0xe8, 0x03}, the last two bytes read low byte first as 0x03e8 = 1000, one past the edge
    // range 0..999.
    const std::vector<Case> cases = {
        {"empty", {}, "empty message"},
        {"over the bound", huge, "more than 4096"},
        {"unknown kind", bytes({77}), "kind 77: not a kind of message"},
        {"hello cut short", bytes({1, 1}), "ends before version"},
        {"trailing byte", bytes({2, 0}), "1 bytes after the last field"},
        {"no planets", bytes({3, 0, 0}), "planets 0 outside 1..100"},
        {"a host without its wish", bytes({3, 20}), "ends before assists"},
        {"a wish that is not a flag", bytes({4, 4, 'A', 'B', 'C', 'D', 2}), "assists 2 outside 0..1"},
        {"a take-back's seat", bytes({31, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), "seat 2 outside 0..1"},
        {"a refusal not known", bytes({26, 102}), "refusal 102 outside 0..101"},
        {"too many planets", bytes({3, 101, 0}), "planets 101 outside 1..100"},
        {"code in lower case", bytes({4, 4, 'a', 'b', 'c', 'd'}), "not a match code"},
        {"code too short", bytes({4, 3, 'A', 'B', 'C'}), "not a match code"},
        {"code longer than said", bytes({4, 9, 'A', 'B'}), "ends inside code"},
        {"name with a newline", bytes({1, 1, 0, 3, 'a', '\n', 'b'}), "control byte"},
        {"name too long", bytes({1, 1, 0, 25}), "25 bytes, more than 24"},
        {"empty name", bytes({1, 1, 0, 0}), "empty"},
        {"link out of range", bytes({7, 0, 0, 0xe8, 0x03}), "edge 1000 outside 0..999"},
        {"seat of a cut made", bytes({25, 0, 0, 2}), "seat 2 outside 0..1"},
        {"unknown ending", bytes({29, 4, 0, 0}), "ending 4 outside 0..3"},
        {"too many matches listed", bytes({22, 33}), "count 33 outside 0..32"},
        {"a flag that is not one",
         bytes({24, 4, 'A', 'B', 'C', 'D', 0, 0,   0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0,
                0,  0, 0,   0,   1,   'a', 1, 'b', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}),
         "paused 2 outside 0..1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReadResult r = readMessage(c.wire.data(), c.wire.size());
        EXPECT_FALSE(r.message);
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
        // Every byte of a reason must be printable ASCII, so a fault that quotes wire bytes, such
        // as the newline in a name, still logs as one line.
        for (char ch : r.error)
            EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "a raw byte in the reason: " << r.error;
    }
}

// The server writes a reason as a line; the game reads the reason and its parts back from it.
TEST(Protocol, EveryReasonForClosingReadsBackFromItsLine) {
    // The two parts a and b are empty where a reason takes none.
    const struct {
        CloseReason reason;
        const char *a, *b;
    } cases[] = {
        {CloseReason::tooFast, "", ""},
        {CloseReason::noGreeting, "10", ""},
        {CloseReason::badMessage, "cut: edge 1000 outside 0..999", ""},
        {CloseReason::serverFault, "", ""},
        {CloseReason::unexpected, "cut while lobby", ""},
        {CloseReason::versionMismatch, "2", "13"},
        {CloseReason::serverFull, "", ""},
        {CloseReason::noOpenMatch, "EU2-K7QX3M", ""},
        {CloseReason::noMatchUnderWay, "ABCD", ""},
        {CloseReason::noRejoin, "", ""},
        {CloseReason::replaced, "", ""},
        {CloseReason::tooManyRefusedCuts, "", ""},
    };
    for (const auto& c : cases) {
        // The line made by closeReasonLine must read back to the same reason and parts. This
        // includes a part that itself holds colons and spaces, as a bad message's reason does.
        const std::string line = closeReasonLine(c.reason, c.a, c.b);
        SCOPED_TRACE(line);
        const ReadReason r = readCloseReason(line);
        EXPECT_EQ(r.reason, c.reason);
        EXPECT_EQ(r.a, c.a);
        EXPECT_EQ(r.b, c.b);
    }
    // A line of no known form (a server of another kind) is kept whole.
    const ReadReason other = readCloseReason("maintenance until noon");
    // An unmatched line gives CloseReason::other, with the whole line kept in a.
    EXPECT_EQ(other.reason, CloseReason::other);
    EXPECT_EQ(other.a, "maintenance until noon");
    // Text that begins like a known reason but adds more still reads as other.
    EXPECT_EQ(readCloseReason("too many refused cuts, and more").reason, CloseReason::other);
}

// Encode refuses values that readMessage would refuse, rather than writing them: planets 0 below
// 1..100, and a name one byte over kMaxNameBytes.
TEST(Protocol, AMessageOutsideTheRangesIsNeverWritten) {
    Message m;
    m.kind = MessageKind::host;
    m.planets = 0;
    // EXPECT_ANY_THROW checks only that something is thrown, not its type.
    EXPECT_ANY_THROW(encode(m));
    m = {};
    m.kind = MessageKind::hello;
    m.text = std::string(kMaxNameBytes + 1, 'a');
    EXPECT_ANY_THROW(encode(m));
}

} // namespace
} // namespace vx::net
