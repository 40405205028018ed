/*
 * Replays a kept game from its standing cuts. The cursor works them out once from a full replay of
 * the record and then holds only a step number; eventsTo and positionAt rebuild any step from a
 * prefix of that list, and moveReplay and playOnFrom feed such prefixes to a MatchController.
 */
#include "match/replaycursor.h"

#include <algorithm>

#include "core/assertion.h"

namespace vx {

ReplayCursor::ReplayCursor(GameRecord record) : record_(std::move(record)) {
    // Replaying every event, take-backs included, leaves only the cuts that stand; step_ starts at
    // 0.
    cuts_ = positionAfter(record_, record_.events.size()).cuts;
}

bool ReplayCursor::forward() {
    if (step_ >= stepCount())
        return false;
    ++step_;
    return true;
}

bool ReplayCursor::back() {
    if (step_ <= 0)
        return false;
    --step_;
    return true;
}

void ReplayCursor::seek(int step) { step_ = std::clamp(step, 0, stepCount()); }

const MatchEvent& ReplayCursor::cutInto(int step) const {
    check(step >= 1 && step <= stepCount(), "cutInto: no such step");
    return cuts_[static_cast<std::size_t>(step - 1)];
}

std::vector<MatchEvent> ReplayCursor::eventsTo(int step) const {
    step = std::clamp(step, 0, stepCount());
    return {cuts_.begin(), cuts_.begin() + step};
}

RecordPosition ReplayCursor::positionAt(int step) const {
    // A copy whose line stops at step, without the recorded result.
    GameRecord line = record_;
    line.events = eventsTo(step);
    line.result.reset();
    return positionAfter(line, line.events.size());
}

MatchSetup replaySetup(const GameRecord& record) {
    MatchSetup setup = record.setup;
    for (Seat& seat : setup.seats)
        seat.kind = SeatKind::person;
    return setup;
}

bool moveReplay(MatchController& match, const ReplayCursor& cursor, int from, int to) {
    to = std::clamp(to, 0, cursor.stepCount());
    // Single steps try the cheap move first; a refused cut or a failed take-back falls through to
    // a full resume. Example: from 3 to 4 plays cutInto(4), the fourth standing cut.
    if (match.board() && to == from + 1) {
        const MatchEvent& e = cursor.cutInto(to);
        if (match.cut(e.seat, e.link) == CutRefusal::none)
            return true;
    } else if (match.board() && to == from - 1 && match.canTakeBack()) {
        if (match.takeBack())
            return true;
    } else if (match.board() && to == from) {
        return true;
    }
    const GameRecord& r = cursor.record();
    return match.resumeGame(replaySetup(r), r.opener, boardFrom(r.start), cursor.eventsTo(to));
}

bool playOnFrom(MatchController& match, const ReplayCursor& cursor, int step) {
    const GameRecord& r = cursor.record();
    // Unlike moveReplay, this uses the record's own seats, so a computer seat goes on playing.
    return match.resumeGame(r.setup, r.opener, boardFrom(r.start), cursor.eventsTo(step));
}

} // namespace vx
