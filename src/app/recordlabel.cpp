/*
 * Builds and fills a one-line label in the menu window with the player's results against the
 * computer level the menu has set up. build must run before refresh, which does nothing until the
 * label exists. Each refresh takes a translated template and replaces its placeholders with the
 * level's name and counts.
 */
#include "app/recordlabel.h"

#include <string>

#include "engine/gui/label.h"
#include "engine/gui/window.h"
#include "menu/languages.h"
#include "menu/menuform.h"
#include "menu/textid.h"
#include "records/playerrecord.h"

namespace vx {

namespace {

// Puts each {name} of the line's template in its place.
void fill(std::string& text, const std::string& name, const std::string& value) {
    const std::string key = "{" + name + "}";
    // The search resumes just past the inserted value, so a value that itself contains the key is
    // not expanded again; each occurrence of the key in the template is replaced.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

} // namespace

void RecordLabel::build(MenuForm& menu) {
    GuiLabel& l = menu.menuWindow->add<GuiLabel>("playerRecordLabel");
    // Beside the Continue button, under About.
    l.rect = GuiRect{290, 540, 470, 20};
    l.font = Font{"DejaVu Sans Condensed", false, 11};
    l.visible = false;
    label_ = &l;
}

void RecordLabel::refresh(const MenuForm& menu, const PlayerRecord& record) {
    if (!label_)
        return;
    const MatchSetup setup = menu.matchSetup();
    const bool person0 = setup.seats[0].kind == SeatKind::person;
    const bool person1 = setup.seats[1].kind == SeatKind::person;
    // Shown only when exactly one seat is a person: two persons or two computers leave no single
    // computer level to report against.
    label_->visible = person0 != person1;
    if (!label_->visible)
        return;
    // The level comes from the seat that is not the person: with seat 0 a person, seats[1] is
    // read, and the reverse.
    const ComputerLevel level = setup.seats[person0 ? 1 : 0].level;
    const LevelRecord& r = record.against(level);
    std::string text = textOr(TextId::playerRecord,
                              "Against {level}: {games} games, {wins} won, {draws} drawn, "
                              "{losses} lost, {points} points");
    fill(text, "level", textOr(levelTextId(static_cast<int>(level)), levelName(level)));
    fill(text, "games", std::to_string(r.games));
    fill(text, "wins", std::to_string(r.wins));
    fill(text, "draws", std::to_string(r.draws));
    fill(text, "losses", std::to_string(r.losses));
    fill(text, "points", std::to_string(r.points));
    label_->caption = text;
}

} // namespace vx
