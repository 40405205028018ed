#pragma once
// The player's record against the level of the computer set up in the menu, in one line under
// the menu's buttons. A part of the main window, beside the menu's own controls.
namespace vx {

class MenuForm;
class GuiLabel;
struct PlayerRecord;

class RecordLabel {
  public:
    void build(MenuForm& menu);
    // Shown when the menu sets a person against the computer, for that computer's level.
    void refresh(const MenuForm& menu, const PlayerRecord& record);
    const GuiLabel* label() const { return label_; }

  private:
    GuiLabel* label_ = nullptr;
};

} // namespace vx
