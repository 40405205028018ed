/*
 * Builds the end-of-game texts from the current language and picks the two faces for the last
 * result.
 */
#include "menu/matchtexts.h"

#include "menu/languages.h"

namespace vx {

std::string announcementText(Outcome outcome) {
    switch (outcome) {
    case Outcome::player1Won:
        return text(TextId::player1Won);
    case Outcome::player2Won:
        return text(TextId::player2Won);
    case Outcome::draw:
        break;
    }
    // A draw, and any outcome not listed above, announces the draw text.
    return text(TextId::draw);
}

std::string helpCountsText(const MatchResult& result) {
    if (!result.personPlayed)
        return {};
    // Example: 2 hints and 1 take-back give the hints text, " 2", three spaces, the take-backs
    // text and " 1".
    return text(TextId::hintsGiven) + " " + std::to_string(result.hintsGiven) + "   " +
           text(TextId::takeBacks) + " " + std::to_string(result.takeBacks);
}

std::array<std::string, 2> generalFaces(const std::optional<MatchResult>& lastResult) {
    // Only the winner's seat switches face, so a draw or no result keeps both.
    std::array<std::string, 2> faces{"gen1pascontent", "gen2pascontent"};
    if (lastResult && lastResult->outcome == Outcome::player1Won)
        faces[0] = "gen1content";
    if (lastResult && lastResult->outcome == Outcome::player2Won)
        faces[1] = "gen2content";
    return faces;
}

} // namespace vx
