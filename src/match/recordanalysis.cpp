#include "match/recordanalysis.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "ai/exactsearch.h"
#include "ai/levels.h"
#include "core/assertion.h"

namespace vx {

namespace {

// Exact values of the positions where the estimates' lines reach the search, by their live
// links: the lines from one cut and the next mostly end in the same position.
using EndValues = std::unordered_map<std::string, int>;

int exactValue(const Tgraphe& board, EndValues& known) {
    std::string key;
    for (const auto& e : board.listAretes)
        if (!e->removed)
            key.append(reinterpret_cast<const char*>(&e->number), sizeof e->number);
    auto [it, fresh] = known.try_emplace(key, 0);
    if (fresh) {
        ExactSearch search(liveLinksOf(board));
        it->second = search.value();
    }
    return it->second;
}

// The value of the board for the player to move, beyond the expert's reach: the normal
// computer's play down to that reach and the exact search from there. The board is left as it
// was; `firstCut` is the first cut of that line (-1 when the board is within reach).
int estimate(Tgraphe& board, int& firstCut, EndValues& known) {
    firstCut = -1;
    std::array<Tplayer, 2> side;
    std::vector<TArete*> played;
    int mover = 0;
    while (board.liveAreteCount() > kExpertHorizon) {
        TArete* e = chooseAreteAtLevel(board, ComputerLevel::normal);
        check(e != nullptr, "estimate: no cut with links left");
        if (firstCut < 0)
            firstCut = e->number;
        board.cutArete(*e, side[static_cast<std::size_t>(mover)]);
        played.push_back(e);
        mover = 1 - mover;
    }
    const int rest = exactValue(board, known);
    // The rest is played by `mover`; seat 0 of the line is the player to move at the start.
    const int endMargin = mover == 0 ? rest : -rest;
    const int margin = side[0].score - side[1].score + endMargin;
    for (std::size_t k = played.size(); k-- > 0;)
        board.restoreArete(*played[k], side[k % 2]);
    return margin;
}

} // namespace

GameAnalysis analyseGame(const GameRecord& record) {
    GameAnalysis analysis;
    const RecordPosition end = positionAfter(record, record.events.size());
    std::unique_ptr<Tgraphe> board = boardFrom(record.start);
    std::array<Tplayer, 2> players;
    // The estimate of the position before the next cut, carried from one cut to the next.
    int carried = 0;
    int carriedBest = -1;
    bool haveCarried = false;
    EndValues known;
    for (const MatchEvent& played : end.cuts) {
        CutAnalysis a;
        a.seat = played.seat;
        a.link = played.link;
        a.captured = played.captured;
        a.liveLinks = board->liveAreteCount();
        a.exact = a.liveLinks <= kExpertHorizon;
        TArete& link = board->arete(played.link);
        if (a.exact) {
            ExactSearch search(liveLinksOf(*board));
            const auto& numbers = search.links().edgeNumbers;
            const int index = static_cast<int>(
                std::find(numbers.begin(), numbers.end(), played.link) - numbers.begin());
            a.valueBefore = search.value();
            a.valueOfCut = search.valueOfCut(index);
            a.bestLink = numbers[static_cast<std::size_t>(search.bestLink(index))];
            board->cutArete(link, players[static_cast<std::size_t>(played.seat)]);
            haveCarried = false;
        } else {
            if (!haveCarried)
                carried = estimate(*board, carriedBest, known);
            a.valueBefore = carried;
            a.bestLink = carriedBest;
            board->cutArete(link, players[static_cast<std::size_t>(played.seat)]);
            int nextBest = -1;
            const int after = estimate(*board, nextBest, known);
            a.valueOfCut = played.captured - after;
            // The estimate found a better line through the cut played than its own choice.
            if (a.valueOfCut >= a.valueBefore) {
                a.valueBefore = a.valueOfCut;
                a.bestLink = played.link;
            }
            carried = after;
            carriedBest = nextBest;
            haveCarried = true;
        }
        a.lost = std::max(0, a.valueBefore - a.valueOfCut);
        SeatAnalysis& seat = analysis.seats[static_cast<std::size_t>(a.seat)];
        ++seat.cuts;
        if (a.lost > 0) {
            ++seat.mistakes;
            seat.pointsLost += a.lost;
        }
        analysis.cuts.push_back(a);
    }
    return analysis;
}

} // namespace vx
