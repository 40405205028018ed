/*
 * Saves the game in progress after each move and files away each finished one, in a data folder
 * given to open. open reads back an unfinished saved game and the player's record. A file that
 * cannot be read or parsed is renamed aside rather than deleted. A failed write is printed once
 * per keeper, and play goes on.
 */
#include "app/gamekeeper.h"

#include <cstdio>
#include <filesystem>

#include "engine/io/safefile.h"
#include "match/matchcontroller.h"
#include "records/gamestore.h"

namespace vx {

namespace fs = std::filesystem;

namespace {
constexpr const char* kSavedGameName = "saved-game.txt";
} // namespace

void GameKeeper::open(std::string dataFolder) {
    folder_ = std::move(dataFolder);
    // Cleared before reading, so that reopening on another folder carries nothing over from the
    // last one.
    saved_.reset();
    playerRecord_ = PlayerRecord{};
    if (keeping()) {
        readSavedGame();
        readPlayerRecord();
    }
}

std::string GameKeeper::savedGamePath() const { return folder_ + "/" + kSavedGameName; }

std::string GameKeeper::gamesFolder() const { return folder_ + "/" + kGamesFolderName; }

void GameKeeper::readSavedGame() {
    const std::string path = savedGamePath();
    std::error_code ec;
    // A missing file is the normal case, not a fault.
    if (!fs::exists(path, ec))
        return;
    std::string text;
    FileProblem problem;
    std::string fault;
    if (!readRegularFile(path, text, kMaxRecordBytes, problem)) {
        fault = fileMessage(path, problem.reason);
    } else {
        GameRecordRead read = readGameRecord(text, path);
        // A parsed record that already has a result is dropped without being set aside; only an
        // unreadable file or an unparseable record counts as a fault.
        if (read.record && !read.record->result)
            saved_ = std::move(read.record);
        else if (!read.record)
            fault = "vortalix3d: " + read.error;
    }
    if (!fault.empty())
        setAside(path, fault);
}

void GameKeeper::setAside(const std::string& path, const std::string& fault) {
    // Set aside, never deleted: the player may want to look at it.
    const std::string aside = path + ".damaged";
    std::error_code ec;
    // The error_code overload does not throw; when the rename fails, the message says the file
    // could not be set aside.
    fs::rename(path, aside, ec);
    std::fprintf(stderr, "%s (set aside as %s)\n", fault.c_str(),
                 ec ? "it could not be" : aside.c_str());
}

void GameKeeper::readPlayerRecord() {
    const std::string path = folder_ + "/" + kPlayerRecordName;
    std::error_code ec;
    if (!fs::exists(path, ec))
        return;
    std::string text;
    FileProblem problem;
    // A player record larger than 1 MiB is refused and set aside.
    if (!readRegularFile(path, text, 1u << 20, problem)) {
        setAside(path, fileMessage(path, problem.reason));
        return;
    }
    PlayerRecordRead read = vx::readPlayerRecord(text, path);
    if (!read.error.empty()) {
        setAside(path, "vortalix3d: " + read.error);
        return;
    }
    playerRecord_ = read.record;
}

void GameKeeper::reportOnce(const std::string& line) {
    // Only the first report in the keeper's life is printed, so a folder that refuses every write
    // prints a single line.
    if (reported_)
        return;
    reported_ = true;
    std::fprintf(stderr, "%s\n", line.c_str());
}

void GameKeeper::gameBegins(std::string date) {
    // A game's date is when it began: the same for every save of it.
    date_ = date.empty() ? recordDateNow() : std::move(date);
}

void GameKeeper::gameMoved(const MatchController& match) {
    if (!keeping() || held_ || !match.board())
        return;
    if (date_.empty())
        date_ = recordDateNow();
    // The date is settled before this check, so a game that has not started still keeps the date
    // it will be saved under.
    if (!match.gameInProgress())
        return;
    std::string error;
    GameRecord record = recordOf(match, date_);
    if (viewSource_)
        record.view = viewSource_();
    // The whole file is rewritten on each move; lastSaveWorked_ holds only the latest outcome.
    lastSaveWorked_ = writeWholeFile(savedGamePath(), gameRecordText(record), error);
    if (!lastSaveWorked_)
        reportOnce(fileMessage(savedGamePath(), "the game in progress cannot be saved: " + error));
}

void GameKeeper::gameFinished(const MatchController& match) {
    if (!keeping() || !match.board())
        return;
    if (date_.empty())
        date_ = recordDateNow();
    // Old kept games are pruned only after a keep succeeds, so a failed keep never costs an
    // earlier game.
    const KeptGame kept = keepGame(gamesFolder(), recordOf(match, date_));
    if (!kept.error.empty())
        reportOnce(kept.error);
    else
        pruneKeptGames(gamesFolder(), kKeptGames);
    std::error_code ec;
    // The saved game goes even when keeping failed, so a finished game is never offered to
    // continue.
    fs::remove(savedGamePath(), ec);
    date_.clear();
    // The record file is rewritten only when count says that it took this game in.
    if (playerRecord_.count(match.setup(), {match.score(0), match.score(1)})) {
        std::string error;
        const std::string path = folder_ + "/" + kPlayerRecordName;
        if (!writeWholeFile(path, playerRecordText(playerRecord_), error))
            reportOnce(fileMessage(path, "your record cannot be saved: " + error));
    }
}

} // namespace vx
