/*
 * Chooses the edge a computer seat cuts, with one strategy per level. chooseAreteAtLevel returns
 * null when the board has no edge left, then dispatches on the level. Beginner and easy draw at
 * random among candidates found by capturesOfCut. Easy falls back on handoverAfter to judge what
 * each cut leaves the opponent. Normal delegates to chooseComputerArete. Expert starts from that
 * same choice and, near the end of the game, lets ExactSearch overrule it.
 */
#include "ai/levels.h"

#include <vector>

#include "ai/choose.h"
#include "ai/exactsearch.h"
#include "board/capture.h"
#include "board/graphe.h"
#include "core/assertion.h"
#include "core/random.h"

namespace vx {

namespace {

// The best the opponent can win with one cut once e is cut, and how many cuts win it.
struct Handover {
    int most = 0;
    int ways = 0;
};

// Scans every other live edge, tracking the largest capture one cut could make and how many edges
// tie for it; a board where nothing can be captured gives {0, 0}.
Handover handoverAfter(const Tgraphe& board, const TArete& cutArete) {
    Handover h;
    // A planet's live links once cutArete is gone.
    auto linksLeft = [&cutArete](const Tsommet* s) {
        // Example: a cut joining planets of degree 3 and 2 leaves them 2 and 1, while every other
        // planet keeps its degree.
        const bool sharesCut = s == cutArete.sommet1 || s == cutArete.sommet2;
        return s->degree - (sharesCut ? 1 : 0);
    };
    for (const auto& e : board.listAretes) {
        if (e->removed || e.get() == &cutArete)
            continue;
        const int g = capturesOfCut(linksLeft(e->sommet1), linksLeft(e->sommet2));
        if (g > h.most) {
            h.most = g;
            h.ways = 0;
        }
        if (g == h.most && g > 0)
            ++h.ways;
    }
    return h;
}

// The list must not be empty; the index comes from randomInt over its size.
TArete* drawOne(const std::vector<TArete*>& candidates) {
    return candidates[static_cast<std::size_t>(randomInt(static_cast<int>(candidates.size())))];
}

std::vector<TArete*> liveAretes(const Tgraphe& board) {
    std::vector<TArete*> live;
    for (const auto& e : board.listAretes)
        if (!e->removed)
            live.push_back(e.get());
    return live;
}

TArete* chooseBeginner(const Tgraphe& board) {
    const std::vector<TArete*> live = liveAretes(board);
    std::vector<TArete*> capturing;
    for (TArete* e : live)
        if (capturesOfCut(*e) > 0)
            capturing.push_back(e);
    // A coin is tossed only when a capture is on the board, so a game without one draws less.
    if (!capturing.empty() && randomInt(2) == 0)
        return drawOne(capturing);
    // Reached when no capture exists or the coin fell the other way; capturing edges are in this
    // pool too, so they come up more than half of the time when present.
    return drawOne(live);
}

TArete* chooseEasy(const Tgraphe& board) {
    const std::vector<TArete*> live = liveAretes(board);
    std::vector<TArete*> picks;
    int mostCaptured = 0;
    // A larger capture clears the earlier picks, and an edge capturing nothing is never kept, so
    // picks holds only the edges tied for the maximum.
    for (TArete* e : live) {
        const int g = capturesOfCut(*e);
        if (g > mostCaptured) {
            mostCaptured = g;
            picks.clear();
        }
        if (g == mostCaptured && g > 0)
            picks.push_back(e);
    }
    if (!picks.empty())
        return drawOne(picks);
    // No capture: the cut that lets the opponent win least at once, and in fewest ways.
    Handover least{3, 0};
    for (TArete* e : live) {
        const Handover h = handoverAfter(board, *e);
        // Ordered on most, then on ways: {1, 2} beats both {1, 3} and {2, 0}, and an edge scoring
        // exactly the current best joins picks.
        if (h.most < least.most || (h.most == least.most && h.ways < least.ways)) {
            least = h;
            picks.clear();
        }
        if (h.most == least.most && h.ways == least.ways)
            picks.push_back(e);
    }
    return drawOne(picks);
}

TArete* chooseExpert(const Tgraphe& board) {
    TArete* normal = chooseComputerArete(board);
    if (board.liveAreteCount() > kExpertHorizon)
        return normal;
    ExactSearch search(liveLinksOf(board));
    const LiveLinks& links = search.links();
    int preferred = -1;
    // The position of the normal cut among the search's links, or -1 when it is not there; a later
    // match would overwrite an earlier one.
    for (int k = 0; k < links.count(); ++k)
        if (links.edgeNumbers[static_cast<std::size_t>(k)] == normal->number)
            preferred = k;
    // The normal computer's cut stands whenever it is as good as the best.
    const int k = search.bestLink(preferred);
    check(k >= 0, "chooseExpert: no best link");
    // The edge number doubles as the index into listAretes.
    return board
        .listAretes[static_cast<std::size_t>(links.edgeNumbers[static_cast<std::size_t>(k)])]
        .get();
}

} // namespace

const char* levelName(ComputerLevel level) {
    switch (level) {
    case ComputerLevel::beginner:
        return "beginner";
    case ComputerLevel::easy:
        return "easy";
    case ComputerLevel::normal:
        return "normal";
    case ComputerLevel::expert:
        return "expert";
    }
    // Reached only for a value outside the four enumerators; it is named as normal.
    return "normal";
}

bool parseLevel(std::string_view name, ComputerLevel& level) {
    // Exact, case-sensitive comparison with each level's name, in enum order.
    for (ComputerLevel candidate : kComputerLevels) {
        if (name == levelName(candidate)) {
            level = candidate;
            return true;
        }
    }
    return false;
}

TArete* chooseAreteAtLevel(const Tgraphe& board, ComputerLevel level) {
    // Checked here so that no level's random draw runs on an empty list.
    if (!board.hasAreteLeft())
        return nullptr;
    switch (level) {
    case ComputerLevel::beginner:
        return chooseBeginner(board);
    case ComputerLevel::easy:
        return chooseEasy(board);
    case ComputerLevel::normal:
        break;
    case ComputerLevel::expert:
        return chooseExpert(board);
    }
    return chooseComputerArete(board);
}

} // namespace vx
