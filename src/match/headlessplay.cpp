/*
 * Drives a MatchController through whole games with no window: a computer seat carries out the cut
 * it planned, and any other seat cuts what the chooser returns. playedRecord seeds the random
 * numbers, plays one game on a fresh board through a non-logging headless host, and returns its
 * record.
 */
#include "match/headlessplay.h"

#include "core/assertion.h"
#include "core/random.h"
#include "match/headlesshost.h"

namespace vx {

void playToEnd(MatchController& match, const HumanChooser& chooseHumanArete) {
    while (match.gameInProgress()) {
        if (match.seatIsComputer(match.currentSeat())) {
            check(match.playPlannedCut(), "playToEnd: the computer planned no cut");
            continue;
        }
        const TArete* edge = chooseHumanArete(*match.board());
        check(edge != nullptr, "playToEnd: no edge chosen");
        check(match.cut(match.currentSeat(), edge->number) == CutRefusal::none,
              "playToEnd: the chosen edge was refused");
    }
}

TArete* randomLiveArete(const Tgraphe& board) {
    int live = board.liveAreteCount();
    if (live == 0)
        return nullptr;
    // k counts down over live edges only: with 3 live edges and k = 1, the first live edge is
    // passed over and the second is returned.
    int k = randomInt(live);
    for (const auto& e : board.listAretes)
        if (!e->removed && k-- == 0)
            return e.get();
    return nullptr;
}

GameRecord playedRecord(int planets, const std::array<Seat, 2>& seats, std::uint64_t seed,
                        const std::string& date, std::optional<std::uint64_t> recordedSeed) {
    seedRandom(seed);
    HeadlessHost host;
    host.logging = false;
    MatchController match(host);
    MatchSetup setup;
    setup.planetCount = planets;
    setup.seats = seats;
    match.newGame(setup);
    playToEnd(match, randomLiveArete);
    return recordOf(match, date, recordedSeed);
}

} // namespace vx
