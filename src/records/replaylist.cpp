/*
 * Reads kept game records for the replay list and shows their dates in local time. scan takes
 * keptGames' oldest-first paths, reverses them to newest first and gives each path an empty slot.
 * entry reads a file the first time its index is asked for and caches the outcome, good or
 * damaged, so each file is read at most once per scan.
 */
#include "records/replaylist.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/io/safefile.h"
#include "records/gamestore.h"

namespace vx {

GameRecordRead readRecordFile(const std::string& path) {
    std::string text;
    FileProblem problem;
    if (!readRegularFile(path, text, kMaxRecordBytes, problem)) {
        GameRecordRead failed;
        // The file's fault is prefixed with its path to match the "FILE: ..." form of record
        // errors.
        failed.error = path + ": " + problem.reason;
        return failed;
    }
    return readGameRecord(text, path);
}

void ReplayList::scan(const std::string& gamesFolder) {
    paths_ = keptGames(gamesFolder);
    std::reverse(paths_.begin(), paths_.end());
    // Every slot is emptied, since the indexes of a new scan need not match the old ones.
    entries_.assign(paths_.size(), std::nullopt);
}

const ReplayEntry& ReplayList::entry(int index) {
    std::optional<ReplayEntry>& slot = entries_[static_cast<std::size_t>(index)];
    if (!slot) {
        ReplayEntry e;
        e.path = paths_[static_cast<std::size_t>(index)];
        GameRecordRead read = readRecordFile(e.path);
        if (read.record) {
            e.date = read.record->date;
            e.seats = read.record->setup.seats;
            e.result = read.record->result;
            e.planets = static_cast<int>(read.record->start.planets.size());
        } else {
            // A record that fails without an error text is still shown as damaged.
            e.error = read.error.empty() ? e.path + ": unreadable" : read.error;
        }
        slot = std::move(e);
    }
    return *slot;
}

std::string localDateText(const std::string& recordDate) {
    std::tm utc{};
    char z = 0;
    // All seven fields must be read and the last character must be 'Z'; anything else is shown
    // unchanged.
    if (std::sscanf(recordDate.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &utc.tm_year, &utc.tm_mon,
                    &utc.tm_mday, &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &z) != 7 ||
        z != 'Z')
        return recordDate;
    // std::tm counts years from 1900 and months from 0; timegm reads the fields as UTC and
    // localtime_r moves them to the player's zone.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    const std::time_t t = timegm(&utc);
    std::tm local{};
    if (t == static_cast<std::time_t>(-1) || !localtime_r(&t, &local))
        return recordDate;
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

} // namespace vx
