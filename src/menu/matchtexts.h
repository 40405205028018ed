#pragma once
// How a finished game reads on screen: its announcement and the hints and take-backs in the
// current language, and the generals' faces. The match reports plain numbers; these turn them
// into what the menu's score panel and the result in the scene show.
#include <array>
#include <optional>
#include <string>

#include "match/matchsetup.h"
#include "menu/textid.h"

namespace vx {

// "Player 1 wins!", "Player 2 wins!" or the draw, in the current language.
std::string announcementText(Outcome outcome);
// "Hints: 2   Take-backs: 1" when a person played the game; empty otherwise.
std::string helpCountsText(const MatchResult& result);
// The materials of the two generals: the winner's is content, every other one is not; both
// are not content before the first game and after the totals are reset.
std::array<std::string, 2> generalFaces(const std::optional<MatchResult>& lastResult);

// What the display shows of the last game until the next one starts: its texts are fixed
// in the language current when it ended.
struct ResultTexts {
    std::string announcement;
    std::string helpCounts;

    void show(const MatchResult& result) {
        announcement = announcementText(result.outcome);
        helpCounts = helpCountsText(result);
    }
    void clear() {
        announcement.clear();
        helpCounts.clear();
    }
};

} // namespace vx
