// Bad input to the command-line tool, as a table: each case gives one short, printable line on
// standard error and status 2 (bad input) or 1 (output lost), or is read as the good text it is.
#include <gtest/gtest.h>

#include <random>

#include "runprogram.h"

namespace vx::badinput {
namespace {

// Path of the tool under test, from the VX_CLI_PATH macro.
const std::string cli = VX_CLI_PATH;

// Text of a board with `edges` edge lines between distinct pairs of 1000 planets.
std::string manyEdges(int edges) {
    // The planet count comes first, then edges "i j" with i < j, so no pair repeats and no planet
    // is joined to itself.
    std::string text = "1000\n";
    int written = 0;
    // Both loops stop at the requested count; 1000 planets allow 499500 distinct pairs, so 100000
    // edges fit.
    for (int i = 0; i < 1000 && written < edges; ++i)
        for (int j = i + 1; j < 1000 && written < edges; ++j, ++written)
            text += std::to_string(i) + ' ' + std::to_string(j) + '\n';
    return text;
}

std::string seededBytes(std::size_t size, unsigned seed) {
    // A fixed seed gives the same bytes on every run, so a failing case repeats.
    std::mt19937 draw(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(draw() & 0xff);
    return bytes;
}

// One table row: arguments after the tool path, the bytes fed as standard input, the expected exit
// status and the expected text.
struct CliCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int status;
    // What the one line on standard error holds (after "vortalix3d-cli: "); for status 0 the
    // standard output must match instead.
    std::string says;
    // Standard input from this path instead of a file holding input.
    std::string inputPath = {};
};

// Lets gtest show a case by its name rather than print its fields, some of which hold 10 MiB of
// input.
void PrintTo(const CliCase& c, std::ostream* os) {
    *os << c.name;
}

class CliBadInput : public ::testing::TestWithParam<CliCase> {};

TEST_P(CliBadInput, OneShortLineAndTheRightStatus) {
    const CliCase& c = GetParam();
    // The pid in the name keeps test processes running at once apart; cases in one process run one
    // after another and reuse the file.
    fs::path in = fs::temp_directory_path() / ("vx_cli_in_" + std::to_string(::getpid()));
    std::ofstream(in, std::ios::binary) << c.input;
    ProgramSpec job;
    job.args = {cli};
    job.args.insert(job.args.end(), c.args.begin(), c.args.end());
    // inputPath replaces the file only when set, as in folderAsInput, which reads "/".
    job.input = c.inputPath.empty() ? in.string() : c.inputPath;
    ProgramRun r = runProgram(job);
    // Removed before the assertions, so a case that fails still leaves no file behind.
    fs::remove(in);
    // A run that never ended has no meaningful status or output, so the case stops here.
    ASSERT_FALSE(r.hung) << "the tool did not end";
    EXPECT_EQ(r.status, c.status) << r.err.substr(0, 300);
    // Status 0 rows are text the tool must accept: standard error stays empty and `says` must
    // appear in standard output.
    if (c.status == 0) {
        EXPECT_EQ(r.err, "");
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
        return;
    }
    EXPECT_EQ(r.out, "");
    auto lines = linesOf(r.err);
    // Exactly one line, whatever the input held.
    ASSERT_EQ(lines.size(), 1u) << r.err.substr(0, 500);
    EXPECT_TRUE(printableLine(lines[0])) << lines[0].substr(0, 300);
    // At most about 60 bytes of any token, escaped, whatever the input's size.
    EXPECT_LT(lines[0].size(), 400u) << lines[0].substr(0, 500);
    // rfind at position 0 returns 0 only when the line starts with the tool's prefix.
    EXPECT_EQ(lines[0].rfind("vortalix3d-cli: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    BoardText, CliBadInput,
    ::testing::Values(
        CliCase{"garbageText",
                {"choose"},
                "hello planets\n",
                2,
                "line 1: planet count \"hello\" is not a number"},
        CliCase{"binaryText", {"choose"}, "3\n" + seededBytes(4096, 14), 2, "line "},
        CliCase{"nulInACount",
                {"choose"},
                std::string("3\0\n0 1\n", 7),
                2,
                "line 1: planet count \"3\\x00\" is not a number"},
        CliCase{"nulInAnEdge",
                {"choose"},
                std::string("3\n0\0 1\n", 7),
                2,
                "line 2: planet \"0\\x00\" is not a number"},
        CliCase{"crlfLineEnds", {"choose"}, "# board\r\n3\r\n0 1\r\n1 2 x\r\n", 0, "\n"},
        CliCase{"crAloneLineEnds", {"choose"}, "# board\r3\r0 1\r1 2 x\r", 0, "\n"},
        CliCase{"crAloneLinesCounted",
                {"choose"},
                "3\r0 1\r1 1\r",
                2,
                "line 3: planet 1 is joined to itself"},
        CliCase{"countPast64Bits",
                {"choose"},
                "184467440737095516160\n",
                2,
                "line 1: planet count \"184467440737095516160\" is not a number"},
        CliCase{"edgePast64Bits",
                {"choose"},
                "3\n0 99999999999999999999999\n",
                2,
                "line 2: planet \"99999999999999999999999\" is not a number"},
        CliCase{"hundredThousandEdgeLines",
                {"choose"},
                manyEdges(100000),
                2,
                "line 10002: more than 10000 edges"},
        CliCase{"tenMegabyteLine",
                {"choose"},
                "3\n0 " + std::string(10 << 20, '7') + "\n",
                2,
                "line 2: planet \"" + std::string(60, '7') + "\"... is not a number"},
        CliCase{
            "tenMegabyteBinaryLine", {"choose"}, "# c\n" + seededBytes(10 << 20, 15), 2, "line "},
        CliCase{"emptyFile", {"choose"}, "", 2, "line 1: the planet count is missing"},
        CliCase{"onlyBlankLinesAndCrs",
                {"choose"},
                "\r\r\n\n",
                2,
                "line 4: the planet count is missing"},
        // A read that fails is named, not taken for an empty board.
        CliCase{"folderAsInput",
                {"choose"},
                "",
                2,
                "vortalix3d-cli: cannot read the standard input: Is a directory",
                "/"}),
    [](const auto& info) { return std::string(info.param.name); });

// These rows feed empty input; each message quotes the bad argument escaped, as \x01 for byte 1,
// and cut to 60 bytes followed by "...".
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliBadInput,
    ::testing::Values(
        CliCase{"seedPast64Bits",
                {"play", "--seed", "18446744073709551616"},
                "",
                2,
                "--seed: \"18446744073709551616\" is not a whole number"},
        CliCase{"planetsPast64Bits",
                {"generate", "--planets", "99999999999999999999999"},
                "",
                2,
                "--planets: \"99999999999999999999999\" is not a whole number in 1..1000"},
        CliCase{"longArgument",
                {"play", "--p1", std::string(100000, 'h')},
                "",
                2,
                "--p1: \"" + std::string(60, 'h') + "\"... is neither a level"},
        CliCase{"binaryArgument",
                {"play", "--p2", "\x01\xff\x1b[2J"},
                "",
                2,
                "--p2: \"\\x01\\xff\\x1b[2J\" is neither a level"},
        CliCase{"binaryOption",
                {"play", "\x7f\x80"},
                "",
                2,
                "unexpected argument \"\\x7f\\x80\" for play"}),
    [](const auto& info) { return std::string(info.param.name); });

// The usage after an unknown command is more lines: checked apart from the table.
TEST(CliBadInput, UnknownCommandIsQuotedShortThenTheUsage) {
    // Each pair gives a command and how the message must quote it: 5000 bytes shown as the first
    // 60 followed by "...", and non-printable bytes escaped.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(5000, 'z'), "\"" + std::string(60, 'z') + "\"..."},
        {"\x7f\x80", "\"\\x7f\\x80\""},
    };
    for (const auto& [command, shown] : cases) {
        ProgramSpec job;
        job.args = {cli, command};
        ProgramRun r = runProgram(job);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        auto lines = linesOf(r.err);
        // At least two lines, the error and then the usage; lines past the second are not checked.
        ASSERT_GT(lines.size(), 1u);
        EXPECT_EQ(lines[0], "vortalix3d-cli: unknown command " + shown);
        EXPECT_EQ(lines[1], "usage: vortalix3d-cli <command> [options]");
    }
}

// Output that cannot be written is a failure with a message, never a silent success.
TEST(CliBadInput, OutputThatCannotBeWrittenExitsOneWithAMessage) {
    struct OutputCase {
        const char* name;
        std::vector<std::string> args;
        std::string input;
    };
    // Every case produces output: generate, play, choose on a valid three-planet board, and help.
    const OutputCase cases[] = {
        {"generate", {"generate", "--planets", "20", "--seed", "1"}, ""},
        {"play", {"play", "--games", "3", "--seed", "1"}, ""},
        {"choose", {"choose"}, "3\n0 1\n1 2\n"},
        {"help", {"--help"}, ""},
    };
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path in = fs::temp_directory_path() / ("vx_cli_full_" + std::to_string(::getpid()));
        std::ofstream(in, std::ios::binary) << c.input;
        ProgramSpec job;
        job.args = {cli};
        job.args.insert(job.args.end(), c.args.begin(), c.args.end());
        job.input = in.string();
        // On Linux every write to /dev/full fails with ENOSPC, so the tool can only exit 0 here by
        // ignoring a write error.
        job.output = "/dev/full";
        ProgramRun r = runProgram(job);
        fs::remove(in);
        ASSERT_FALSE(r.hung);
        // Status 1 marks lost output, apart from 2 for bad input.
        EXPECT_EQ(r.status, 1);
        auto lines = linesOf(r.err);
        ASSERT_EQ(lines.size(), 1u) << r.err;
        // Only the prefix is checked; the reason after it may vary.
        EXPECT_EQ(lines[0].rfind("vortalix3d-cli: cannot write the output", 0), 0u) << lines[0];
    }
}

} // namespace
} // namespace vx::badinput
