/*
 * Counts finished games into a record for each computer level and turns that record into text and
 * back. count adds a game only when one seat is a person and the other the computer, filed under
 * the computer seat's level. playerRecordText writes two comment lines, then one line per level in
 * kComputerLevels order. readPlayerRecord reads that form back, skipping blank and '#' lines. At
 * the first bad line it returns an empty record with an error naming the file and the line; levels
 * absent from the text stay at zero.
 */
#include "records/playerrecord.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "core/quote.h"

namespace vx {

bool PlayerRecord::count(const MatchSetup& setup, const std::array<std::int32_t, 2>& scores) {
    const bool person0 = setup.seats[0].kind == SeatKind::person;
    const bool person1 = setup.seats[1].kind == SeatKind::person;
    // Only a person against the computer counts: a game against a player online does not.
    const bool computer0 = setup.seats[0].kind == SeatKind::computer;
    const bool computer1 = setup.seats[1].kind == SeatKind::computer;
    // The first test refuses two persons or none; the second refuses two computers or none. A
    // person against an online player has no computer seat and is refused.
    if (person0 == person1 || computer0 == computer1)
        return false;
    const int me = person0 ? 0 : 1;
    // The record is chosen by the opponent's level, not the player's seat.
    LevelRecord& r = levels[static_cast<std::size_t>(setup.seats[static_cast<std::size_t>(1 - me)].level)];
    const std::int32_t mine = scores[static_cast<std::size_t>(me)];
    const std::int32_t theirs = scores[static_cast<std::size_t>(1 - me)];
    ++r.games;
    (mine > theirs ? r.wins : mine < theirs ? r.losses : r.draws)++;
    r.points += mine;
    return true;
}

std::string playerRecordText(const PlayerRecord& record) {
    std::ostringstream out;
    out << "# Vortalix 3D: your games against each computer level\n"
        << "# level games wins draws losses points\n";
    for (ComputerLevel level : kComputerLevels) {
        const LevelRecord& r = record.against(level);
        out << levelName(level) << ' ' << r.games << ' ' << r.wins << ' ' << r.draws << ' '
            << r.losses << ' ' << r.points << '\n';
    }
    return out.str();
}

PlayerRecordRead readPlayerRecord(const std::string& text, const std::string& name) {
    PlayerRecordRead read;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    std::array<bool, 4> seen{};
    auto fail = [&](const std::string& what) {
        // The record is reset so that levels read before the bad line do not survive.
        read.record = PlayerRecord{};
        read.error = printablePath(name) + ": line " + std::to_string(lineNo) + ": " + what;
        return read;
    };
    while (std::getline(in, line)) {
        // lineNo counts comment and blank lines as well, so the number given matches the file.
        ++lineNo;
        // Drops the carriage return of a file saved with CRLF line ends.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> t;
        for (std::string w; words >> w;)
            t.push_back(w);
        // Words are never empty, so t[0][0] exists; '#' only marks a comment at the start of the
        // first word.
        if (t.empty() || t[0][0] == '#')
            continue;
        ComputerLevel level;
        // The level name is checked before the word count, so a wrong name is reported as such
        // even on a short line.
        if (!parseLevel(t[0], level))
            return fail("level " + quoteToken(t[0]) + " is not beginner, easy, normal or expert");
        if (t.size() != 6)
            return fail("a line reads \"LEVEL GAMES WINS DRAWS LOSSES POINTS\"");
        if (seen[static_cast<std::size_t>(level)])
            return fail("a second line for " + t[0]);
        seen[static_cast<std::size_t>(level)] = true;
        long v[5];
        for (int k = 0; k < 5; ++k) {
            const std::string& w = t[static_cast<std::size_t>(k + 1)];
            auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), v[k]);
            // The whole word must parse; from_chars takes a leading '-' but not '+', and any
            // negative is then refused by the range test.
            if (ec != std::errc() || ptr != w.data() + w.size() || v[k] < 0 || v[k] > kMaxRecordCount)
                return fail("count " + quoteToken(w) + " is not a whole number in 0.." +
                            std::to_string(kMaxRecordCount));
        }
        // v holds games, wins, draws, losses, points: "easy 10 4 1 5 87" passes, "easy 10 4 1 4
        // 87" does not. Points are not checked against the others.
        if (v[1] + v[2] + v[3] != v[0])
            return fail("wins, draws and losses do not add up to the games");
        read.record.levels[static_cast<std::size_t>(level)] = {v[0], v[1], v[2], v[3], v[4]};
    }
    return read;
}

} // namespace vx
