#pragma once
// Games that outlast the window: the game in progress is saved in the data folder after every
// cut and take-back, so that closing the window, quitting or a kill leaves it to be continued;
// a finished game joins the kept games, the oldest beyond the limit going. A part of the main
// window; with no data folder (scripted runs) it keeps nothing.
#include <functional>
#include <optional>
#include <string>

#include "match/gamerecord.h"
#include "records/playerrecord.h"

namespace vx {

class MatchController;

class GameKeeper {
  public:
    // The data folder, or "" to keep nothing.
    void open(std::string dataFolder);
    bool keeping() const { return !folder_.empty(); }

    // --- what the match did ---
    // A new board: the game that begins is dated now, or `date` for a game continued.
    void gameBegins(std::string date = "");
    // While a saved game is replayed onto the board, its moves are not saved one by one.
    void holdSaves(bool hold) { held_ = hold; }
    // A turn began or cuts were taken back: the game as it stands is saved.
    void gameMoved(const MatchController& match);
    // Where the camera stands, saved with the game in progress so that it continues in the
    // same view; none while there is no game view to keep.
    void setViewSource(std::function<std::optional<RecordView>()> source) {
        viewSource_ = std::move(source);
    }
    // The game is over: it is kept with the others and is no longer one to continue.
    void gameFinished(const MatchController& match);

    // --- the game to continue ---
    // The saved game, read at open(): none when there is none, when it is finished, or when it
    // is damaged (then reported in one line and renamed aside).
    const std::optional<GameRecord>& savedGame() const { return saved_; }
    // The saved game is being continued, or was dropped for a new one.
    void forgetSavedGame() { saved_.reset(); }

    // Whether a game in progress survives the window's close (its moves are on disk): the
    // quit confirmation need not ask then.
    bool gameInProgressKept() const { return keeping() && lastSaveWorked_; }

    // The player's games against each computer level, counted at the end of every game a
    // person played against the computer.
    const PlayerRecord& playerRecord() const { return playerRecord_; }

    std::string savedGamePath() const;
    std::string gamesFolder() const;

  private:
    void readSavedGame();
    void readPlayerRecord();
    // Sets a file the game cannot read aside (renamed, never deleted) with one line.
    static void setAside(const std::string& path, const std::string& fault);
    // One line on standard error the first time a write fails; the game goes on.
    void reportOnce(const std::string& line);

    std::string folder_;
    std::function<std::optional<RecordView>()> viewSource_;
    std::optional<GameRecord> saved_;
    std::string date_;
    PlayerRecord playerRecord_;
    bool held_ = false;
    bool lastSaveWorked_ = true;
    bool reported_ = false;
};

} // namespace vx
