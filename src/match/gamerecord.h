#pragma once
// A game as plain text: who played, the board as it began, every cut, hint and take-back in
// order, and the result. One fact a line, so a person can read it; the first line names the
// format and its version, and every later version of the game reads the older ones.
//
//   vortalix3d-record 1
//   version 1.4.0                  the game that wrote it
//   date 2026-12-16T16:30:05Z      when the game began, UTC
//   seed 42                        the seed of the board, when there was one
//   seat 1 person normal           seat, kind (person or computer), computer level
//   seat 2 computer expert
//   opener 1                       the seat that made the first cut
//   view 0 -3 30 0 0 0 own         optional: the camera's eye and look point when the game was
//                                  saved, and whether the view was the player's own or framed
//   planets 20                     then one "planet k x y z" for each planet in order
//   planet 0 1.5 -2.25 3
//   link 0 1                       one a link in board order; "link i j x" was cut before
//   cut 1 17 0                     seat, link number, planets captured
//   hint 1                         the seat asked for a hint
//   takeback 1 2                   the seat took back that many cuts
//   result 10 9                    the scores, once no link is left
//
// Blank lines and lines starting with '#' are comments.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "match/matchcontroller.h"
#include "match/matchsetup.h"
#include "match/startposition.h"

namespace vx {

inline constexpr const char* kRecordFormatName = "vortalix3d-record";
inline constexpr int kRecordFormatVersion = 1;
// Cuts, hints and take-backs of one record: far above any game, a bound on a damaged file.
inline constexpr int kMaxRecordEvents = 200000;
// Longest text kept from a record's version and date fields.
inline constexpr std::size_t kMaxRecordFieldBytes = 40;
// A record longer than this is refused before it fills the memory.
inline constexpr std::size_t kMaxRecordBytes = 64u << 20;

// Where the camera stood when a game in progress was saved, to continue it in the same view.
struct RecordView {
    Vec3 eye;
    Vec3 look;
    // The player had zoomed, turned or panned; otherwise the camera framed the board.
    bool own = false;
    bool operator==(const RecordView&) const = default;
};

struct GameRecord {
    std::string gameVersion;
    // ISO 8601 in UTC, "2026-12-16T16:30:05Z".
    std::string date;
    std::optional<std::uint64_t> seed;
    MatchSetup setup;
    int opener = 0;
    StartPosition start;
    std::vector<MatchEvent> events;
    // The scores once the game is over; none while links are left.
    std::optional<std::array<std::int32_t, 2>> result;
    // The view of a saved game; none in records written without it.
    std::optional<RecordView> view;

    bool operator==(const GameRecord&) const = default;
};

// The record of the controller's current (or last finished) game.
GameRecord recordOf(const MatchController& match, const std::string& date,
                    std::optional<std::uint64_t> seed = std::nullopt);

void writeGameRecord(const GameRecord& record, std::ostream& out);
std::string gameRecordText(const GameRecord& record);

struct GameRecordRead {
    std::optional<GameRecord> record;
    // Empty on success; otherwise "NAME: line N: what is wrong".
    std::string error;
};

// Reads a record, checking every cut against the rules; `name` opens each error line.
GameRecordRead readGameRecord(std::istream& in, const std::string& name);
GameRecordRead readGameRecord(const std::string& text, const std::string& name);

// Where a record's game stands after its events: the board, the scores and who is to move.
struct RecordPosition {
    std::unique_ptr<Tgraphe> board;
    std::array<Tplayer, 2> players;
    // The seat to move; after the last cut, the seat that made it.
    int seatToMove = 0;
    // The cuts standing, in order: take-backs removed them.
    std::vector<MatchEvent> cuts;
};

// The position after the first `eventCount` events of a record that was read without error.
RecordPosition positionAfter(const GameRecord& record, std::size_t eventCount);

// The time now as a record's date.
std::string recordDateNow();

} // namespace vx
