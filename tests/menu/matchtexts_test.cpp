/*
 * Checks the texts shown for a finished match, using the game's own language files under
 * VX_ASSETS_DIR/lang. ResultTexts keeps the announcement and the hint and take-back counts in the
 * language current when show is called, and clear empties both. Without a loaded language the
 * announcement text is empty. generalFaces gives the winner's general the content face and leaves
 * everyone else, including both generals on a draw or with no result, not content.
 */
#include <gtest/gtest.h>

#include "menu/captionsink.h"
#include "menu/languages.h"
#include "menu/matchtexts.h"

namespace vx {
namespace {

// selectLanguage needs a caption sink; this one drops every caption and title, since only the
// returned strings are checked.
struct NoWindow : CaptionSink {
    void setCaption(const std::string&, const std::string&) override {}
    void setWindowTitle(const std::string&) override {}
};

// Fills a MatchResult's outcome, whether a person played, and its hint and take-back counts; every
// other field keeps its default.
MatchResult finished(Outcome outcome, bool personPlayed, int hints, int takeBacks) {
    MatchResult r;
    r.outcome = outcome;
    r.personPlayed = personPlayed;
    r.hintsGiven = hints;
    r.takeBacks = takeBacks;
    return r;
}

// What the display makes of a finished game, in the game's own language files.
TEST(MatchTexts, AResultReadsInTheLanguageCurrentWhenItEnded) {
    // An empty result from loadLanguages is taken to mean every language file loaded.
    ASSERT_TRUE(loadLanguages(VX_ASSETS_DIR "/lang").empty());
    NoWindow window;
    struct Case {
        const char* language;
        MatchResult result;
        const char* announcement;
        const char* helpCounts;
    };
    // The help counts stay empty when no person played, even with nonzero counts, as the draw with
    // 4 and 4 shows.
    const Case cases[] = {
        {"english", finished(Outcome::player1Won, true, 2, 1), "Player 1 wins!",
         "Hints: 2   Take-backs: 1"},
        {"english", finished(Outcome::player2Won, true, 0, 3), "Player 2 wins!",
         "Hints: 0   Take-backs: 3"},
        {"english", finished(Outcome::draw, false, 0, 0), "It's a draw!", ""},
        {"francais", finished(Outcome::player2Won, true, 1, 0), "Le joueur 2 gagne !",
         "Indices : 1   Coups repris : 0"},
        {"francais", finished(Outcome::draw, false, 4, 4), "Match nul !", ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(selectLanguage(c.language, window));
        ResultTexts shown;
        shown.show(c.result);
        EXPECT_EQ(shown.announcement, c.announcement) << c.language;
        EXPECT_EQ(shown.helpCounts, c.helpCounts) << c.language;
        // Fixed at the end of the game: another language later leaves them as they were.
        ASSERT_TRUE(selectLanguage(std::string(c.language) == "english" ? "francais" : "english",
                                   window));
        EXPECT_EQ(shown.announcement, c.announcement);
        shown.clear();
        EXPECT_EQ(shown.announcement, "");
        EXPECT_EQ(shown.helpCounts, "");
    }
    clearLanguages();
    // Without a language the announcement is empty, as a short file would leave it.
    EXPECT_EQ(announcementText(Outcome::player1Won), "");
}

TEST(MatchTexts, TheWinnersGeneralIsContentAndNobodyElse) {
    using Faces = std::array<std::string, 2>;
    // With no result at all, neither general is content.
    EXPECT_EQ(generalFaces(std::nullopt), (Faces{"gen1pascontent", "gen2pascontent"}));
    EXPECT_EQ(generalFaces(finished(Outcome::player1Won, false, 0, 0)),
              (Faces{"gen1content", "gen2pascontent"}));
    EXPECT_EQ(generalFaces(finished(Outcome::player2Won, false, 0, 0)),
              (Faces{"gen1pascontent", "gen2content"}));
    EXPECT_EQ(generalFaces(finished(Outcome::draw, false, 0, 0)),
              (Faces{"gen1pascontent", "gen2pascontent"}));
}

} // namespace
} // namespace vx
