// Pointer and key dispatch of the in-scene controls: which control a press lands on, focus,
// enter and leave, press-triggered buttons, check box groups and the edit field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/button.h"
#include "engine/gui/checkbox.h"
#include "engine/gui/edit.h"
#include "engine/gui/label.h"
#include "engine/gui/panel.h"
#include "engine/gui/root.h"
#include "engine/platform/event.h"

namespace vx {
namespace {

// Adds a child of type T under parent and sets its rectangle, returning the reference so the
// fixture can keep it as a member.
template <class T> T& place(Node& parent, const char* name, GuiRect r) {
    T& c = parent.add<T>(name);
    c.rect = r;
    return c;
}

// Members are built in declaration order, so the panel exists before the button, the label and the
// edit are placed in it. The label is added after the button and covers it.
struct Tree : ::testing::Test {
    GuiRoot root{"root"};
    GuiPanel& panel = place<GuiPanel>(root, "panel", {0, 0, 200, 200});
    GuiButton& button = place<GuiButton>(panel, "button", {10, 10, 50, 20});
    GuiLabel& label = place<GuiLabel>(panel, "label", {10, 10, 100, 100});
    GuiEdit& edit = place<GuiEdit>(panel, "edit", {100, 100, 50, 30});
    std::vector<std::string> log;
    void SetUp() override {
        root.rect = {0, 0, 800, 600};
        // Each handler logs its event's name, so the tests can compare the exact order of events.
        button.onClick = [this](GuiButton&) { log.push_back("click"); };
        button.onEnter = [this](GuiControl&) { log.push_back("enter"); };
        button.onLeave = [this](GuiControl&) { log.push_back("leave"); };
    }
};

TEST_F(Tree, PressLandsOnTheTopmostControlThatTakesThePointer) {
    // The label lies over the button but lets the pointer through.
    EXPECT_EQ(root.controlAt(15, 15), &button);
    // The point (120, 120) lies in the edit's 100..150 by 100..130 and outside the label's
    // 10..110.
    EXPECT_EQ(root.controlAt(120, 120), &edit);
    EXPECT_EQ(root.controlAt(150, 50), &panel);
    // The point lies inside the root's 800 by 600, yet nothing is returned, so the root itself is
    // never a target.
    EXPECT_EQ(root.controlAt(500, 500), nullptr);
    panel.visible = false;
    EXPECT_EQ(root.controlAt(15, 15), nullptr) << "a hidden parent hides its children";
}

TEST_F(Tree, ButtonActsOnThePressAndComesUpOnReleaseOrLeave) {
    root.mouseDown(15, 15);
    // The press alone fires enter and then click.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "click"}));
    EXPECT_TRUE(button.pressed);
    EXPECT_TRUE(button.focused());
    root.mouseUp(15, 15);
    EXPECT_FALSE(button.pressed);
    EXPECT_EQ(log.size(), 2u) << "the release does not click again";

    root.mouseDown(15, 15);
    // A press followed by a move out of the button logs leave and no second click.
    root.mouseMove(150, 150);
    EXPECT_FALSE(button.pressed) << "leaving releases";
    EXPECT_EQ(log.back(), "leave");
}

TEST_F(Tree, EnterAndLeaveFireOncePerCrossing) {
    root.mouseMove(15, 15);
    root.mouseMove(16, 16);
    root.mouseMove(150, 150);
    root.mouseMove(151, 151);
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "leave"}));
}

TEST_F(Tree, FocusedButtonIsPressedBySpaceAndEnter) {
    // A press and release give the button the focus; the log is then cleared so only the keys'
    // clicks are counted.
    root.mouseDown(15, 15);
    root.mouseUp(15, 15);
    log.clear();
    root.keyDown(keys::Space);
    EXPECT_TRUE(button.pressed);
    root.keyUp(keys::Space);
    EXPECT_FALSE(button.pressed);
    root.keyDown(keys::Return);
    root.keyDown('a');
    // Space clicks on key down and Return clicks too, while 'a' adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"click", "click"}));
}

TEST_F(Tree, EditTakesFocusOnPressAndTypesThroughItsKeyHandler) {
    root.mouseDown(110, 110);
    ASSERT_TRUE(edit.focused());
    // The key handler can drop a character by setting it to 0, so 'x' never reaches the caption.
    edit.onKeyPress = [](GuiControl&, char32_t& ch) {
        if (ch == 'x') ch = 0;
    };
    root.character('a');
    root.character('x');
    root.character('b');
    root.character(0x263A); // outside the font's glyphs
    EXPECT_EQ(edit.caption, "ab");
    root.keyDown(keys::Backspace);
    EXPECT_EQ(edit.caption, "a");
    root.keyDown(keys::Backspace);
    // Backspace on an empty caption leaves it empty.
    root.keyDown(keys::Backspace);
    EXPECT_EQ(edit.caption, "");
    edit.visible = false;
    root.character('c');
    EXPECT_EQ(edit.caption, "") << "a hidden field takes no keys";
}

TEST(CheckBoxes, PressTogglesAndGroupsKeepOneTicked) {
    GuiRoot root;
    GuiCheckBox& a = place<GuiCheckBox>(root, "a", {0, 0, 15, 15});
    GuiPanel& p = place<GuiPanel>(root, "p", {100, 0, 100, 100});
    GuiCheckBox& b = place<GuiCheckBox>(p, "b", {110, 0, 15, 15});
    GuiCheckBox& loose = place<GuiCheckBox>(root, "loose", {300, 0, 15, 15});
    // The two boxes share group 1 though they have different parents; loose keeps its default
    // group.
    a.group = b.group = 1;
    int changes = 0;
    std::vector<bool> seenInHandler;
    a.onChange = [&](GuiCheckBox&) { ++changes; };
    b.onMouseDown = [&](GuiControl&) { seenInHandler.push_back(b.checked()); };
    loose.setChecked(true);
    root.mouseDown(5, 5);
    EXPECT_TRUE(a.checked());
    root.mouseDown(115, 5);
    EXPECT_TRUE(b.checked());
    EXPECT_FALSE(a.checked()) << "the group across panels";
    EXPECT_TRUE(loose.checked()) << "no group, untouched";
    EXPECT_EQ(seenInHandler, std::vector<bool>{true}) << "the press handler runs after the toggle";
    root.mouseDown(115, 5);
    EXPECT_FALSE(b.checked()) << "a ticked box of a group can be unticked by a press";
    // Only a's handler counts: once when the press ticks it, and once when ticking b unticks it.
    EXPECT_EQ(changes, 2);
    a.setChecked(false);
    EXPECT_EQ(changes, 2) << "no change, no handler";
}

TEST(TranslateTree, MovesTheControlAndEveryDescendant) {
    GuiRoot root;
    GuiPanel& p = place<GuiPanel>(root, "p", {10, 20, 100, 100});
    GuiButton& b = place<GuiButton>(p, "b", {15, 25, 10, 10});
    GuiPanel& other = place<GuiPanel>(root, "other", {0, 0, 5, 5});
    // Children's rectangles are in the same coordinates as their parent's: p moves from (10, 20)
    // to (12.5, 16), its child b from (15, 25) to (17.5, 21), and the sibling stays put.
    translateTree(p, 2.5f, -4);
    EXPECT_EQ(p.rect, (GuiRect{12.5f, 16, 100, 100}));
    EXPECT_EQ(b.rect, (GuiRect{17.5f, 21, 10, 10}));
    EXPECT_EQ(other.rect, (GuiRect{0, 0, 5, 5}));
}

} // namespace
} // namespace vx
