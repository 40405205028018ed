#include <gtest/gtest.h>
#include <map>
#include <set>

#include "core/utf8.h"
#include "engine/io/textfile.h"
#include "menu/languages.h"
#include "menu/menuform.h"
#include "recordingsink.h"

namespace vx {
namespace {

const std::string assets = VX_ASSETS_DIR;

std::vector<std::string> languageLines(const std::string& name) {
    std::vector<std::string> lines;
    EXPECT_TRUE(readTextLines(assets + "/lang/" + name, lines)) << name;
    return lines;
}

// Lines 1 to 29 are the menu's and the about box's captions, 30 to 33 the computer levels,
// 34 to 37 the hint and take-back controls, 38 the maker line, 39 to 42 the help viewer's and
// the help messages, 43 the volume caption, 44 the caption of a seat's level, 45 to 48 the
// computer's pace and its three choices, 49 the camera's switch, 50 the Continue button of a
// saved game, 51 the player's record against a computer level, 52 to 58 the question before a
// quit, the game's score, the totals' heading and the colour-blind box, 59 to 82 the first game
// that teaches, 83 to 102 the replays of kept games, 103 to 149 online play.
constexpr std::size_t languageLineTotal = 149;

TEST(LanguageFiles, EveryLineIsPrintableUtf8) {
    for (const char* name : {"english", "francais"}) {
        std::vector<std::string> lines = languageLines(name);
        EXPECT_EQ(lines.size(), languageLineTotal) << name;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            EXPECT_FALSE(lines[k].empty()) << name << " line " << k + 1;
            // UTF-8 decodes and encodes back to the same bytes only when it is valid.
            std::string again;
            for (char32_t c : decodeUtf8(lines[k])) {
                EXPECT_TRUE(c >= 32 && c != 127 && (c < 0x80 || c >= 0xA0))
                    << name << " line " << k + 1 << " character " << static_cast<unsigned>(c);
                appendUtf8(again, c);
            }
            EXPECT_EQ(again, lines[k]) << name << " line " << k + 1 << " is not UTF-8";
        }
        // The three results of a game must tell each other apart.
        std::set<std::string> results(lines.begin() + 17, lines.begin() + 20);
        EXPECT_EQ(results.size(), 3u) << name;
    }
}

TEST(LanguageFiles, FrenchHasItsAccentsAndNoTextLeftInEnglish) {
    // Named by their ids, so that an id off by a line shows here too.
    const std::map<TextId, std::string> captions = {
        {TextId::menuTitle, "Menu"},
        {TextId::newGame, "Nouvelle partie"},
        {TextId::back, "Revenir"},
        {TextId::help, "Aide"},
        {TextId::quit, "Quitter"},
        {TextId::player1, "Joueur 1 :"},
        {TextId::player2, "Joueur 2 :"},
        {TextId::resetTotals, "RAZ"},
        {TextId::windowSize, "Résolution :"},
        {TextId::fullScreen, "Plein écran"},
        {TextId::antiAliasing, "Anticrénelage :"},
        {TextId::antiAliasingDefault, "défaut"},
        {TextId::antiAliasingNone, "aucun"},
        {TextId::planets, "Planètes :"},
        {TextId::person, "humain"},
        {TextId::computer, "ordinateur"},
        {TextId::language, "Langue"},
        {TextId::about, "À propos…"},
        {TextId::options, "Options"},
        {TextId::music, "Musique"},
        {TextId::effects, "Effets"},
        {TextId::game, "Jeu"},
        {TextId::description, "Un jeu passionnant de suppression d'arêtes…"},
        {TextId::player1Won, "Le joueur 1 gagne !"},
        {TextId::levelBeginner, "débutant"},
        {TextId::hintButton, "Indice"},
        {TextId::takeBacks, "Coups repris :"},
        {TextId::madeBy, "Réalisé par l'équipe Vortalix 3D"},
        {TextId::closeHelp, "Fermer"},
        {TextId::helpNotFound, "Page d'aide introuvable :"},
        {TextId::volume, "Volume"},
    };
    std::vector<std::string> lines = languageLines("francais");
    ASSERT_EQ(lines.size(), languageLineTotal);
    for (const auto& [id, caption] : captions) {
        const auto line = static_cast<std::size_t>(id);
        EXPECT_EQ(lines[line - 1], caption) << "line " << line;
    }
    // No French text is left in English: only the words both languages share may match.
    std::vector<std::string> english = languageLines("english");
    ASSERT_EQ(english.size(), lines.size());
    const std::set<std::string> shared = {"Menu", "Options", "Volume", "normal", "expert", "Pause"};
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (!shared.count(lines[k])) {
            EXPECT_NE(lines[k], english[k]) << "line " << k + 1 << " is the English text";
        }
    }
}

// The computer levels, beginner to expert, each language naming all four apart.
TEST(LanguageFiles, TheFourComputerLevelsAreNamed) {
    const std::map<std::string, std::vector<std::string>> levels = {
        {"english", {"beginner", "easy", "normal", "expert"}},
        {"francais", {"débutant", "facile", "normal", "expert"}}};
    for (const auto& [name, words] : levels) {
        std::vector<std::string> lines = languageLines(name);
        ASSERT_GE(lines.size(), static_cast<std::size_t>(levelTextId(kLevelCount - 1)));
        for (int level = 0; level < kLevelCount; ++level)
            EXPECT_EQ(lines[static_cast<std::size_t>(levelTextId(level)) - 1],
                      words[static_cast<std::size_t>(level)])
                << name << " level " << level;
    }
}

TEST(LanguageFiles, TheFlagsFindBothLanguages) {
    clearLanguages();
    loadLanguages(assets + "/lang");
    test::RecordingSink sink;
    ASSERT_TRUE(selectLanguage("english", sink));
    EXPECT_EQ(sink.captions["newGameButton"], "New game");
    ASSERT_TRUE(selectLanguage("francais", sink));
    EXPECT_EQ(sink.captions["newGameButton"], "Nouvelle partie");
    clearLanguages();
}

// Tags open and close in order (void elements excepted) and every "&" starts an entity.
std::string wellFormedProblem(const std::string& html) {
    static const std::set<std::string> voidTags = {"meta", "br", "hr", "img", "link", "input"};
    std::vector<std::string> open;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '&') {
            std::size_t semi = html.find(';', i);
            if (semi == std::string::npos || semi - i > 8)
                return "bare & at " + std::to_string(i);
            continue;
        }
        if (html[i] != '<')
            continue;
        std::size_t close = html.find('>', i);
        if (close == std::string::npos)
            return "unclosed < at " + std::to_string(i);
        std::string tag = html.substr(i + 1, close - i - 1);
        i = close;
        if (tag.empty() || tag[0] == '!')
            continue;
        bool closing = tag[0] == '/';
        std::string name =
            tag.substr(closing ? 1 : 0, tag.find_first_of(" \n/", 1) - (closing ? 1 : 0));
        if (voidTags.count(name))
            continue;
        if (!closing) {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return "</" + name + "> closes <" + (open.empty() ? "" : open.back()) + ">";
        } else {
            open.pop_back();
        }
    }
    return open.empty() ? "" : "<" + open.back() + "> never closed";
}

TEST(HelpPages, BothLanguagesAreWellFormedAndSelfContained) {
    ASSERT_EQ(wellFormedProblem("<p>a <b>b</p></b>"), "</p> closes <b>");
    ASSERT_EQ(wellFormedProblem("<p>fish & chips</p>"), "bare & at 8");
    for (const char* name : {"help_english.html", "help_francais.html"}) {
        std::string html;
        ASSERT_TRUE(readTextFile(assets + "/doc/" + name, html)) << name;
        EXPECT_EQ(wellFormedProblem(html), "") << name;
        EXPECT_EQ(html.find("src="), std::string::npos) << name << " loads nothing";
        EXPECT_EQ(html.find("href="), std::string::npos) << name << " loads nothing";
        for (const char* part : {"<style>", "<table>", "vortalix3d.ini"}) {
            EXPECT_NE(html.find(part), std::string::npos) << name << " " << part;
        }
    }
}

// A caption as the help may quote it: without the colon or the ellipsis that ends it on screen.
std::string quotedForm(std::string text) {
    auto endsWith = [&text](const std::string& tail) {
        return text.size() >= tail.size() &&
               text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    bool trimmed = true;
    while (trimmed && !text.empty()) {
        trimmed = false;
        for (const char* tail : {":", " ", "\u00a0", "\u2026", "..."}) {
            if (endsWith(tail)) {
                text.erase(text.size() - std::string(tail).size());
                trimmed = true;
            }
        }
    }
    return text;
}

// The words a help page quotes in bold that are not the caption of a control in lines.
std::vector<std::string> unknownQuotes(const std::string& html,
                                       const std::vector<std::string>& lines) {
    std::set<std::string> captions;
    for (const std::string& line : lines) captions.insert(quotedForm(line));
    std::vector<std::string> unknown;
    for (std::size_t at = html.find("<b>"); at != std::string::npos; at = html.find("<b>", at)) {
        at += 3;
        const std::size_t end = html.find("</b>", at);
        if (end == std::string::npos) break;
        const std::string quote = quotedForm(html.substr(at, end - at));
        if (!captions.count(quote)) unknown.push_back(quote);
    }
    return unknown;
}

// The help names the controls as the menu shows them, in its own language: a word of the
// other language or an old caption ("Langage" for "Langue") is found.
TEST(HelpPages, EveryControlTheHelpNamesIsCaptionedSoInItsLanguage) {
    const std::vector<std::string> french = languageLines("francais");
    EXPECT_EQ(unknownQuotes("<p><b>Langage</b>, <b>A propos</b>, <b>Anti-cr\u00e9nelage</b>, "
                            "<b>Langue</b>, <b>\u00c0 propos</b>, <b>R\u00e9solution</b></p>",
                            french),
              (std::vector<std::string>{"Langage", "A propos", "Anti-cr\u00e9nelage"}));
    for (const char* language : {"english", "francais"}) {
        std::string html;
        ASSERT_TRUE(readTextFile(assets + "/doc/help_" + std::string(language) + ".html", html));
        const std::vector<std::string> lines = languageLines(language);
        EXPECT_EQ(unknownQuotes(html, lines), std::vector<std::string>{}) << language;
        // The page quotes the controls it explains, not a handful of them.
        std::size_t quotes = 0;
        for (std::size_t at = html.find("<b>"); at != std::string::npos;
             at = html.find("<b>", at + 3))
            ++quotes;
        EXPECT_GE(quotes, 30u) << language;
        // Every control of the menu a player must find is named.
        for (TextId id : {TextId::newGame, TextId::back, TextId::help, TextId::quit,
                          TextId::windowSize, TextId::fullScreen, TextId::antiAliasing,
                          TextId::language, TextId::about, TextId::levelLabel, TextId::pace,
                          TextId::hintButton, TextId::undoButton, TextId::resetTotals,
                          TextId::totals, TextId::colourBlind, TextId::yesReturn,
                          TextId::noEscape, TextId::learnToPlay}) {
            const std::string caption = quotedForm(lines[static_cast<std::size_t>(id) - 1]);
            EXPECT_NE(html.find("<b>" + caption), std::string::npos) << language << ": " << caption;
        }
        for (const char* key : {"F1", "F11", "Tab", "Ctrl", "Alt"})
            EXPECT_NE(html.find(key), std::string::npos) << language << ": " << key;
    }
}

} // namespace
} // namespace vx
