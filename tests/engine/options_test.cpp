// The game's command line.
#include <gtest/gtest.h>

#include "app/options.h"

namespace vx {
namespace {

TEST(CommandLine, DefaultsAndOptions) {
    const char* none[] = {"vortalix3d"};
    CommandLine d = parseCommandLine(1, none);
    EXPECT_TRUE(d.ok);
    EXPECT_FALSE(d.form.autostart);
    // The settings file decides the pause unless the command line does.
    EXPECT_EQ(d.form.iaSpeed, 0);
    const char* all[] = {"vortalix3d", "--autostart", "--ia-speed", "200", "--frames", "50"};
    CommandLine c = parseCommandLine(6, all);
    EXPECT_TRUE(c.ok);
    EXPECT_TRUE(c.form.autostart);
    EXPECT_EQ(c.form.iaSpeed, 200);
    EXPECT_EQ(c.frameLimit, 50);
    EXPECT_FALSE(c.form.player1Human);
    EXPECT_FALSE(c.form.player2Human);
    const char* seats[] = {"vortalix3d", "--p1", "human", "--p2", "computer", "--planets", "8"};
    CommandLine s = parseCommandLine(7, seats);
    EXPECT_TRUE(s.ok);
    EXPECT_TRUE(s.form.player1Human);
    EXPECT_FALSE(s.form.player2Human);
    EXPECT_EQ(s.form.planets, 8);
}

TEST(CommandLine, BadOptionsAreRefusedWithAReason) {
    for (auto args : {std::vector<const char*>{"x", "--ia-speed"},
                      std::vector<const char*>{"x", "--ia-speed", "fast"},
                      std::vector<const char*>{"x", "--ia-speed", "-5"},
                      std::vector<const char*>{"x", "--fullscreen"},
                      std::vector<const char*>{"x", "--p1", "alien"},
                      std::vector<const char*>{"x", "--p2"},
                      std::vector<const char*>{"x", "--planets", "0"},
                      std::vector<const char*>{"x", "--planets", "101"}}) {
        CommandLine c = parseCommandLine(static_cast<int>(args.size()), args.data());
        EXPECT_FALSE(c.ok);
        EXPECT_FALSE(c.error.empty());
    }
}

} // namespace
} // namespace vx
