#include "app/continueoffer.h"

#include "engine/gui/button.h"
#include "engine/gui/window.h"
#include "menu/languages.h"
#include "menu/menuform.h"
#include "menu/textid.h"

namespace vx {

void ContinueOffer::build(MenuForm& menu, std::function<void()> continueGame) {
    GuiButton& b = menu.menuWindow->add<GuiButton>("continueButton");
    // Under the row of Quit, Help and About, as wide as the new-game button.
    b.rect = GuiRect{48, 530, 215, 40};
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
