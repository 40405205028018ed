#include "app/continueoffer.h"

#include "engine/gui/button.h"
#include "engine/gui/window.h"
#include "menu/languages.h"
#include "menu/menuform.h"
#include "menu/textid.h"

namespace vx {

void ContinueOffer::build(MenuForm& menu, std::function<void()> continueGame) {
    GuiButton& b = menu.menuWindow->add<GuiButton>("continueButton");
    // Under the game panel, as wide as the new-game button above it.
    b.rect = GuiRect{48, 460, 215, 45};
    b.onClick = [run = std::move(continueGame)](GuiButton&) { run(); };
    b.visible = false;
    button_ = &b;
    menu.attachButtonSounds(b);
}

void ContinueOffer::refresh(bool offered) {
    if (!button_)
        return;
    button_->visible = offered;
    button_->caption = textOr(TextId::continueGame, "Continue");
}

} // namespace vx
