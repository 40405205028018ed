#pragma once
// The menu's "Continue" button: shown while a game saved at the last close waits to be
// continued, it continues it. A part of the main window, kept apart from the menu's own
// controls so that the menu's layout can change around it.
#include <functional>

namespace vx {

class MenuForm;
class GuiButton;

class ContinueOffer {
  public:
    // Adds the button under the menu's game panel; `continueGame` runs on a click.
    void build(MenuForm& menu, std::function<void()> continueGame);
    // Shows the button when a saved game is offered, captioned in the current language.
    void refresh(bool offered);
    const GuiButton* button() const { return button_; }

  private:
    GuiButton* button_ = nullptr;
};

} // namespace vx
