// The game's command line.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/options.h"

namespace vx {
namespace {

// Each argument list starts with the program name as argv[0], and the count passed is the list's
// own length; with nothing after the name the parse succeeds and autostart stays off.
TEST(CommandLine, DefaultsAndOptions) {
    const char* none[] = {"vortalix3d"};
    CommandLine d = parseCommandLine(1, none);
    EXPECT_TRUE(d.ok);
    EXPECT_FALSE(d.form.autostart);
    // The settings file decides the pause unless the command line does.
    EXPECT_EQ(d.form.iaSpeed, 0);
    // Here --ia-speed and --frames each take the next word as their value and --autostart takes
    // none, so these six words make three options.
    const char* all[] = {"vortalix3d", "--autostart", "--ia-speed", "200", "--frames", "50"};
    CommandLine c = parseCommandLine(6, all);
    EXPECT_TRUE(c.ok);
    EXPECT_TRUE(c.form.autostart);
    EXPECT_EQ(c.form.iaSpeed, 200);
    EXPECT_EQ(c.frameLimit, 50);
    // Naming no --p1 or --p2 leaves both seats expected to be computers.
    EXPECT_FALSE(c.form.player1Human);
    EXPECT_FALSE(c.form.player2Human);
    // Seats take the words human or computer, and 8 planets lies inside the 1..100 range that the
    // refused cases probe with 0 and 101.
    const char* seats[] = {"vortalix3d", "--p1", "human", "--p2", "computer", "--planets", "8"};
    CommandLine s = parseCommandLine(7, seats);
    EXPECT_TRUE(s.ok);
    EXPECT_TRUE(s.form.player1Human);
    EXPECT_FALSE(s.form.player2Human);
    EXPECT_EQ(s.form.planets, 8);
}

TEST(CommandLine, SeedGamesReportAndHelp) {
    // One row per argument list, with the seed, game count, report flag and help flag it should
    // give.
    struct Case {
        std::vector<const char*> args;
        std::optional<std::uint64_t> seed;
        long games;
        bool report, help;
    };
    // No --seed leaves the seed empty rather than zero, while --seed takes the whole unsigned
    // 64-bit range from 0 to 18446744073709551615; games defaults to 1 and accepts 0; --help or -h
    // sets help without failing the parse, and options before it still take effect.
    const std::vector<Case> cases = {
        {{"x"}, std::nullopt, 1, false, false},
        {{"x", "--seed", "0"}, 0, 1, false, false},
        {{"x", "--seed", "18446744073709551615"}, 18446744073709551615ULL, 1, false, false},
        {{"x", "--autostart", "--games", "0", "--report"}, std::nullopt, 0, true, false},
        {{"x", "--games", "31", "--seed", "7", "--help"}, 7, 31, false, true},
        {{"x", "-h"}, std::nullopt, 1, false, true},
    };
    for (const auto& c : cases) {
        CommandLine cl = parseCommandLine(static_cast<int>(c.args.size()), c.args.data());
        // Failures are labelled with the row's first option, or "none" for the bare program name.
        SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : "none");
        // Streaming the error shows the parser's reason if a row is refused.
        EXPECT_TRUE(cl.ok) << cl.error;
        EXPECT_EQ(cl.form.seed, c.seed);
        EXPECT_EQ(cl.form.games, c.games);
        EXPECT_EQ(cl.form.report, c.report);
        EXPECT_EQ(cl.help, c.help);
    }
    // Every option is in the help text.
    for (const char* option : {"--autostart", "--p1", "--p2", "--planets", "--games",
                               "--ia-speed", "--seed", "--report", "--frames", "--help"})
        EXPECT_NE(std::string(usageText()).find(option), std::string::npos) << option;
}

TEST(CommandLine, BadOptionsAreRefusedWithAReason) {
    // Every list must fail and give a reason: a missing value, a word or signed number where a
    // count belongs, an unknown option or seat word, planets outside 1..100, a seed with a leading
    // plus, trailing letters, or one more than the largest 64-bit value.
    for (auto args : {std::vector<const char*>{"x", "--ia-speed"},
                      std::vector<const char*>{"x", "--ia-speed", "fast"},
                      std::vector<const char*>{"x", "--ia-speed", "-5"},
                      std::vector<const char*>{"x", "--fullscreen"},
                      std::vector<const char*>{"x", "--p1", "alien"},
                      std::vector<const char*>{"x", "--p2"},
                      std::vector<const char*>{"x", "--planets", "0"},
                      std::vector<const char*>{"x", "--planets", "101"},
                      std::vector<const char*>{"x", "--seed"},
                      std::vector<const char*>{"x", "--seed", "-3"},
                      std::vector<const char*>{"x", "--seed", "+3"},
                      std::vector<const char*>{"x", "--seed", "12ab"},
                      std::vector<const char*>{"x", "--seed", "18446744073709551616"},
                      std::vector<const char*>{"x", "--games", "-1"},
                      std::vector<const char*>{"x", "--games"}}) {
        CommandLine c = parseCommandLine(static_cast<int>(args.size()), args.data());
        EXPECT_FALSE(c.ok);
        EXPECT_FALSE(c.error.empty());
    }
}

} // namespace
} // namespace vx
