#pragma once
// A kept game watched again, one cut at a time. The line of play shown is the cuts that stand at
// the end of the record (a take-back removed the cuts it undid), so step k is the position after
// the first k of them: a position the game really went through. Playing on from a step starts a
// new game there with the record's seats.
#include <vector>

#include "match/gamerecord.h"
#include "match/matchcontroller.h"

namespace vx {

class ReplayCursor {
  public:
    explicit ReplayCursor(GameRecord record);

    const GameRecord& record() const { return record_; }
    // The cuts standing at the end, in order.
    const std::vector<MatchEvent>& cuts() const { return cuts_; }
    int stepCount() const { return static_cast<int>(cuts_.size()); }

    // --- the step shown: 0 before the first cut, stepCount() after the last ---
    int step() const { return step_; }
    // False, with nothing changed, at either end.
    bool forward();
    bool back();
    // To any step, clamped to 0..stepCount().
    void seek(int step);
    bool atEnd() const { return step_ == stepCount(); }

    // The cut that leads from step - 1 to step (step 1..stepCount()).
    const MatchEvent& cutInto(int step) const;
    // The events that resume a game at the step: its standing cuts, no hints or take-backs.
    std::vector<MatchEvent> eventsTo(int step) const;
    // The board, scores and seat to move at the step.
    RecordPosition positionAt(int step) const;

  private:
    GameRecord record_;
    std::vector<MatchEvent> cuts_;
    int step_ = 0;
};

// The seats a replay is shown with: both persons, so that nobody plans or makes a cut of its
// own; the levels are the record's.
MatchSetup replaySetup(const GameRecord& record);

// Brings a match showing the replay from step `from` to step `to` of the cursor: a step forward
// is the recorded cut, a step back a take-back, anything else the game resumed at `to`. The
// match's seats are replaySetup's. False when the record does not replay.
bool moveReplay(MatchController& match, const ReplayCursor& cursor, int from, int to);

// A new game from the step: the record's board, opener and seats, the standing cuts up to the
// step; the game goes on from there. False when the record does not replay.
bool playOnFrom(MatchController& match, const ReplayCursor& cursor, int step);

} // namespace vx
