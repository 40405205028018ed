#pragma once
// The kept games as the replay list shows them: newest first, each read only when its row is
// shown (a folder may hold hundreds), a file that does not read kept in the list as damaged with
// its one-line fault rather than left out or let to stop the list.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/gamerecord.h"

namespace vx {

struct ReplayEntry {
    std::string path;
    // Empty when the record reads; otherwise "FILE: line N: what is wrong" or the file's fault.
    std::string error;
    std::string date;
    std::array<Seat, 2> seats{};
    // The scores at the end; none for a game left unfinished.
    std::optional<std::array<std::int32_t, 2>> result;
    int planets = 0;
    bool damaged() const { return !error.empty(); }
};

// One record read from a file, its fault in one line when it does not read.
GameRecordRead readRecordFile(const std::string& path);

class ReplayList {
  public:
    // The kept games of the folder, newest first; none when it is missing.
    void scan(const std::string& gamesFolder);
    int size() const { return static_cast<int>(paths_.size()); }
    const std::string& path(int index) const { return paths_[static_cast<std::size_t>(index)]; }
    // The row's game, read the first time it is asked for.
    const ReplayEntry& entry(int index);

  private:
    std::vector<std::string> paths_;
    std::vector<std::optional<ReplayEntry>> entries_;
};

// A record's UTC date ("2026-12-16T16:30:05Z") as the player's local "2026-12-16 17:30"; the
// text as it is when it is not such a date.
std::string localDateText(const std::string& recordDate);

} // namespace vx
