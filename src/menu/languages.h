#pragma once
// The language tables: one per file of the language directory, line k of the file being text k.
// They are one of the game's three globals: read once at start-up, then one of them is current.
#include <string>
#include <vector>

#include "menu/captionsink.h"
#include "menu/textid.h"

namespace vx {

// Lines a complete language file has: one per caption of the menu, the about box and the
// computer's four levels.
inline constexpr int languageLineCount = static_cast<int>(TextId::levelExpert);

// Replaces the tables with one per file of directory, in listing order: entry 0 is the file
// name (without directory, with any extension), entries 1.. its lines. No table is current after.
// A file that cannot be read or holds binary bytes is skipped; one line for the player about
// each skipped or short file is returned.
std::vector<std::string> loadLanguages(const std::string& directory);

// Makes the table named exactly name (letter case counts) current and captions the window from
// it; false, with nothing changed, when no table has that name.
bool selectLanguage(const std::string& name, CaptionSink& sink);

// Line id of the current table; "" for a line the file lacks and while no table is current.
std::string text(TextId id);

// Whether the current table has line id (false while no table is current).
bool hasText(TextId id);
// Line id of the current table, or fallback when it has no such line.
std::string textOr(TextId id, const std::string& fallback);

// Name of the current language: "fr" until a selection succeeds.
const std::string& currentLanguage();

// Sets the window title and every translated caption of the menu, in the menu's fixed order;
// a caption from a line past the hint controls (TextId::madeBy on) is left as it is when the
// file lacks it.
void applyLanguage(CaptionSink& sink);

// Every loaded language name, in table order.
std::vector<std::string> languageNames();

// Back to the state at program start: no table, none current, "fr".
void clearLanguages();

} // namespace vx
