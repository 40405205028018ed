#pragma once
// A player's record against each computer level: games, wins, draws, losses and the points
// (planets) the player took, over every game a person played against a computer. Kept in the
// data folder as plain text, one line a level, and never reset by a restart.
#include <array>
#include <string>

#include "match/matchsetup.h"

namespace vx {

inline constexpr const char* kPlayerRecordName = "player-record.txt";
// Counts beyond this are refused as damage.
inline constexpr long kMaxRecordCount = 1000000000L;

struct LevelRecord {
    long games = 0, wins = 0, draws = 0, losses = 0, points = 0;
    bool operator==(const LevelRecord&) const = default;
};

struct PlayerRecord {
    // By ComputerLevel, beginner first.
    std::array<LevelRecord, 4> levels;
    bool operator==(const PlayerRecord&) const = default;

    const LevelRecord& against(ComputerLevel level) const {
        return levels[static_cast<std::size_t>(level)];
    }
    // Counts a finished game when exactly one seat was a person; false for any other game.
    bool count(const MatchSetup& setup, const std::array<std::int32_t, 2>& scores);
};

std::string playerRecordText(const PlayerRecord& record);

struct PlayerRecordRead {
    PlayerRecord record;
    // Empty when the text was whole; otherwise "NAME: line N: what is wrong".
    std::string error;
};
PlayerRecordRead readPlayerRecord(const std::string& text, const std::string& name);

} // namespace vx
