#pragma once
// The messages of an online match and their bytes on the wire. Every message is one ENet packet:
// a kind byte, then its fields in a fixed order, little-endian. The reader checks the size bound,
// the kind, every field's range and that nothing trails; what it refuses gets a one-line reason.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::net {

// Raised whenever a message changes shape; a client and a server of different versions refuse
// each other at the greeting and name both versions.
inline constexpr std::uint16_t kProtocolVersion = 2;

// No message is longer: a match state of the largest board fits with room to spare.
inline constexpr std::size_t kMaxMessageBytes = 4096;
// A player's name, in bytes; longer names are refused, and names are escaped when shown.
inline constexpr std::size_t kMaxNameBytes = 24;
// A match code: 4 to 16 of A-Z, 0-9 and '-'.
inline constexpr std::size_t kMinCodeBytes = 4;
inline constexpr std::size_t kMaxCodeBytes = 16;
// The reason a server gives when it closes a connection.
inline constexpr std::size_t kMaxReasonBytes = 200;
// Planets of an online board.
inline constexpr int kMinOnlinePlanets = 1;
inline constexpr int kMaxOnlinePlanets = 100;
// Far above the links of any board of kMaxOnlinePlanets planets.
inline constexpr int kMaxLinks = 1000;
// Open matches one list answer names.
inline constexpr std::size_t kMaxListedMatches = 32;
// The seat number of someone who watches.
inline constexpr int kSpectatorSeat = 2;

enum class MessageKind : std::uint8_t {
    // client to server
    hello = 1,  // version, name
    list = 2,   // -
    host = 3,   // planets, assists wished
    join = 4,   // code, assists wished
    watch = 5,  // code
    rejoin = 6, // code, token
    cut = 7,    // ply, edge
    leave = 8,  // -
    takeBack = 9, // ply of the sender's own last cut
    // server to client
    welcome = 20,   // version
    refused = 21,   // text: why the connection closes
    matchList = 22, // open matches
    hosted = 23,    // code, token: waiting for the other player
    matchState =
        24, // the whole state: code, seed, planets, seat, token, names, cuts, digest, paused,
            // assists agreed
    cutMade = 25, // ply, seat, edge, scores, digest
    cutRefused = 26, // refusal
    paused = 27,     // seat, seconds left to rejoin
    resumed = 28,    // -
    matchOver = 29,  // ending, scores
    closing = 30,    // the server is shutting down
    takenBack = 31,  // ply, seat, scores, digest: the seat's last cut is undone
};

// Why a match ended.
enum class Ending : std::uint8_t { finished = 0, abandoned = 1, left = 2, serverClosed = 3 };

struct OpenMatch {
    std::string code;
    int planets = 0;
    std::string hostName;
    bool operator==(const OpenMatch&) const = default;
};

// One message; the fields its kind does not carry stay at their defaults.
struct Message {
    MessageKind kind = MessageKind::hello;
    std::uint16_t version = 0;
    // hello: the name; join, watch, rejoin, hosted, matchState: the code; refused: the reason.
    std::string text;
    std::uint64_t token = 0;
    std::uint64_t seed = 0;
    std::uint64_t digest = 0;
    int planets = 0;
    int seat = 0;
    int ply = 0;
    int edge = 0;
    // cutRefused: the CutRefusal as a number, or kPausedRefusal.
    int refusal = 0;
    int secondsLeft = 0;
    Ending ending = Ending::finished;
    bool paused = false;
    // host, join: the player wishes hints and take-backs allowed; matchState: both players did,
    // so they are.
    bool assists = false;
    std::int32_t scores[2] = {0, 0};
    std::string names[2];
    std::vector<int> cuts;
    std::vector<OpenMatch> matches;
};

// cutRefused while the match waits for a player to come back.
inline constexpr int kPausedRefusal = 100;
// cutRefused for a take-back the match cannot grant: not allowed in this match, the other player
// has cut since, the match is paused. Nothing changed; a take-back that crossed the other
// player's cut is refused so, and the player plays on.
inline constexpr int kTakeBackRefused = 101;

// The message as bytes; a message outside the reader's ranges is a bug and throws.
std::vector<std::uint8_t> encode(const Message& message);

struct ReadResult {
    std::optional<Message> message;
    // Empty when read; otherwise what is wrong, one line, no raw bytes.
    std::string error;
};
ReadResult readMessage(const std::uint8_t* data, std::size_t size);

// The kind's name for log lines ("cut", "hello"); "kind 77" for one not known.
std::string kindName(std::uint8_t kind);
// Why a server closes a connection. The reason travels as an English line, the same for every
// version of the game (a game of another version must still read why it is refused); a game
// reads the reason back from the line to show it in the player's language.
enum class CloseReason {
    other,
    tooFast,
    noGreeting,      // {a}: seconds
    badMessage,      // {a}: what was wrong
    serverFault,
    unexpected,      // {a}: the message and the conversation's place
    versionMismatch, // {a}: the server's version, {b}: the client's
    serverFull,
    noOpenMatch,     // {a}: the code
    noMatchUnderWay, // {a}: the code
    noRejoin,
    replaced,
    tooManyRefusedCuts,
};
// The line of a reason, its {a} and {b} filled in.
std::string closeReasonLine(CloseReason reason, std::string_view a = {}, std::string_view b = {});
struct ReadReason {
    CloseReason reason = CloseReason::other;
    std::string a, b;
};
// The reason a line names, with what fills its {a} and {b}; `other` for a line of no known form.
ReadReason readCloseReason(std::string_view line);

// Whether text is a well-formed match code.
bool validCode(std::string_view code);
// Whether text is a name the network accepts: 1 to kMaxNameBytes bytes, no control byte. Names
// are still escaped wherever they are shown.
bool validName(std::string_view name);

} // namespace vx::net
