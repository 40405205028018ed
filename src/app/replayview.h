#pragma once
// Kept games watched again in the game's own scene. The menu's "Replays" button opens the list
// of kept games (newest first, a page at a time); a game opened from it, or named on the command
// line, is shown on the board with play and pause, a step either way, a speed, the analysis of
// each cut (a costly cut flagged, the best cut lit on demand) and "Play on from here", which
// starts a new game with the record's seats where the replay stands.
//
// The board shown is the match's own: the replay moves it with the recorded cuts, both seats
// persons so that nobody plans a cut, and its moves are neither saved nor kept nor added to the
// totals. A new game, Continue or Play on from here ends the replay.
//
// Sections: the part's life; the list; the replay; the analysis; drawing the controls.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "match/matchcontroller.h"
#include "menu/textid.h"
#include "match/recordanalysis.h"
#include "match/replaycursor.h"
#include "records/replaylist.h"

namespace vx {

class TForm1;
class MenuForm;
class GuiRoot;
class GuiButton;
class GuiLabel;
class GuiWindow;

// The replay's pace: seconds between two cuts while it plays, slowest first.
inline constexpr double kReplayCutSeconds[] = {3.0, 1.5, 0.75, 0.35};
inline constexpr int kReplaySpeeds = 4;
// Rows of the list on one page.
inline constexpr int kReplayRowsPerPage = 9;

class ReplayView {
  public:
    explicit ReplayView(TForm1& form) : form_(form) {}
    ~ReplayView();
    ReplayView(const ReplayView&) = delete;
    ReplayView& operator=(const ReplayView&) = delete;

    // --- the part's life ---
    // The menu's button and list, and the replay's controls on the game view.
    void build(MenuForm& menu, GuiRoot& controls);
    // Captions in the current language; the button shows while games are kept.
    void refresh();
    // Plays on, polls the analysis and places the controls.
    void frameStep(double now);
    // The match made a board: unless the replay made it, the replay is over.
    void boardCreated();

    // --- the list ---
    void openList();
    void closeList();
    bool listShown() const;
    // A key of the menu view: the list's keys while it shows. True when taken.
    bool menuKey(int key);

    // --- the replay ---
    // Opens a record file: false, with one line "FILE: line N: what is wrong" on standard
    // error, when it does not read.
    bool openFile(const std::string& path);
    // The match's board is the replay's.
    bool showing() const { return showing_; }
    // A key of the game view while the replay shows. True when taken.
    bool gameKey(int key);
    void togglePlay();
    void stepBy(int delta);
    void seek(int step);
    void changeSpeed(int delta);
    // Steps back to the position before the cut shown and lights the best cut there.
    void showBest();
    // A new game from the replay's position with the record's seats.
    void playOn();
    bool playing() const { return playing_; }
    int step() const { return cursor_ ? cursor_->step() : 0; }

  private:
    struct AnalysisJob {
        std::atomic<bool> done{false};
        GameAnalysis result;
    };

    void fillList();
    // "human – computer (expert)" in the current language.
    std::string seatsText(const std::array<Seat, 2>& seats) const;
    void openRow(int row);
    void start(GameRecord record, const std::string& name);
    // Moves the shown match to the step, its tally kept as it was.
    void moveTo(int step);
    void startAnalysis();
    const CutAnalysis* analysisOf(int cut) const;
    // "Cut 12 of 40" and the mark of that cut.
    void updateStepLabel();
    void placeControls();
    void report(const std::string& line) const;
    std::string text(TextId id, const char* fallback) const;

    TForm1& form_;
    // --- the list ---
    GuiButton* replaysButton_ = nullptr;
    GuiWindow* listWindow_ = nullptr;
    std::vector<GuiButton*> rows_;
    GuiButton* previousButton_ = nullptr;
    GuiButton* nextButton_ = nullptr;
    GuiButton* closeButton_ = nullptr;
    GuiLabel* pageLabel_ = nullptr;
    GuiLabel* statusLabel_ = nullptr;
    ReplayList list_;
    int page_ = 0;
    // --- the replay ---
    GuiButton* backButton_ = nullptr;
    GuiButton* playButton_ = nullptr;
    GuiButton* forwardButton_ = nullptr;
    GuiButton* speedButton_ = nullptr;
    GuiButton* bestButton_ = nullptr;
    GuiButton* playOnButton_ = nullptr;
    GuiLabel* stepLabel_ = nullptr;
    GuiLabel* titleLabel_ = nullptr;
    std::optional<ReplayCursor> cursor_;
    std::string name_;
    bool showing_ = false;
    // The replay itself is moving the match: its new boards do not end it.
    bool moving_ = false;
    bool playing_ = false;
    int speed_ = 1;
    double nextCutAt_ = 0;
    double now_ = 0;
    // The best cut lit at this step; -1 for none.
    int bestLitAt_ = -1;
    // The totals and the next opener as they were before the replay.
    std::optional<MatchTally> tally_;
    // --- the analysis ---
    std::shared_ptr<AnalysisJob> job_;
    std::optional<GameAnalysis> analysis_;
    std::vector<std::thread> workers_;
    bool analysisReported_ = false;
};

} // namespace vx
