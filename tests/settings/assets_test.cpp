#include <gtest/gtest.h>
#include <map>
#include <set>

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

TEST(LanguageFiles, ThirtySevenLinesTheMenuFontCanDraw) {
    for (const char* name : {"english", "francais"}) {
        std::vector<std::string> lines = languageLines(name);
        // The menu's 29 texts, the four computer levels, then the hint and take-back controls
        // and their counts.
        EXPECT_EQ(lines.size(), 37u) << name;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            EXPECT_FALSE(lines[k].empty()) << name << " line " << k + 1;
            for (unsigned char c : lines[k]) {
                EXPECT_TRUE(c >= 32 && c <= 125) << name << " line " << k + 1 << " code " << +c;
            }
        }
        // The three results of a game must tell each other apart.
        std::set<std::string> results(lines.begin() + 17, lines.begin() + 20);
        EXPECT_EQ(results.size(), 3u) << name;
    }
}

TEST(LanguageFiles, FrenchGivesTheCaptionsTheWindowCarries) {
    const std::map<int, std::string> captions = {
        {1, "Menu"},
        {2, "Nouvelle partie"},
        {3, "Revenir"},
        {4, "Aide"},
        {5, "Quitter"},
        {6, "Joueur 1 :"},
        {7, "Joueur 2 :"},
        {8, "RAZ"},
        {9, "Resolution :"},
        {10, "Plein ecran"},
        {11, "Anti-crenelage :"},
        {12, "defaut"},
        {13, "aucun"},
        {14, "Planetes :"},
        {15, "humain"},
        {16, "ordinateur"},
        {17, "Langage"},
        {21, "A propos..."},
        {22, "Options"},
        {23, "Musique"},
        {24, "Effets"},
        {25, "Jeu"},
        {26, "Un jeu passionnant de suppression d'aretes..."},
        {34, "Indice"},
        {35, "Annuler"},
        {36, "Indices :"},
        {37, "Coups repris :"},
    };
    std::vector<std::string> lines = languageLines("francais");
    ASSERT_EQ(lines.size(), 37u);
    for (const auto& [index, caption] : captions)
        EXPECT_EQ(lines[index - 1], caption) << index;
}

// The computer levels, beginner to expert, each language naming all four apart.
TEST(LanguageFiles, TheFourComputerLevelsAreNamed) {
    const std::map<std::string, std::vector<std::string>> levels = {
        {"english", {"beginner", "easy", "normal", "expert"}},
        {"francais", {"debutant", "facile", "normal", "expert"}}};
    for (const auto& [name, words] : levels) {
        std::vector<std::string> lines = languageLines(name);
        ASSERT_GE(lines.size(), static_cast<std::size_t>(kFirstLevelText + kLevelCount - 1));
        for (int level = 0; level < kLevelCount; ++level)
            EXPECT_EQ(lines[static_cast<std::size_t>(kFirstLevelText + level - 1)],
                      words[static_cast<std::size_t>(level)])
                << name << " level " << level;
    }
}

TEST(LanguageFiles, TheFlagsFindBothLanguages) {
    clearLanguages();
    loadLanguages(assets + "/lang");
    test::RecordingSink sink;
    ASSERT_TRUE(selectLanguage("english", sink));
    EXPECT_EQ(sink.captions["nouvellepartiebutton"], "New game");
    ASSERT_TRUE(selectLanguage("francais", sink));
    EXPECT_EQ(sink.captions["nouvellepartiebutton"], "Nouvelle partie");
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

} // namespace
} // namespace vx
