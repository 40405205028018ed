/*
 * Runs the built command-line tool as a separate process through the shell and checks its exit
 * status, standard output and standard error. runCli writes the input to a temporary file,
 * redirects the three streams through files and reads them back, so each test sees exactly what
 * the tool printed. Parameterised BadInput cases pin the one-line error format for argument and
 * board-text mistakes. Other tests check play's score sums, recording with replay and analyse,
 * generate, and choose, comparing choose's answers with the in-process chooseComputerArete and
 * with a brute-force search from bruteforce.h. Fixed seeds make runs repeatable, so the outputs of
 * two runs are compared directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "ai/choose.h"
#include "board/boardtext.h"
#include "bruteforce.h"
#include "core/random.h"
#include "core/version.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Result of one run: the exit code, or -1 when the process did not exit normally, with both
// captured streams.
struct CliRun {
    int status = -1;
    std::string out, err;
};

// Reads the whole file in binary mode so its bytes come back unchanged.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Wraps an argument in single quotes for the shell; each quote inside becomes '\'' (close, escaped
// quote, reopen), so it's turns into 'it'\''s'.
std::string quoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the built tool with the arguments and the text on its standard input.
CliRun runCli(const std::vector<std::string>& args, const std::string& input = "") {
    // One folder per process id keeps the files of different test processes apart.
    fs::path dir = fs::temp_directory_path() / ("vx_cli_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "in", std::ios::binary) << input;
    std::string cmd = quoted(VX_CLI_PATH);
    for (const auto& a : args)
        cmd += " " + quoted(a);
    // Standard input, output and error all go through files in that folder, so nothing mixes with
    // the test's own streams.
    cmd += " < " + quoted((dir / "in").string()) + " > " + quoted((dir / "out").string()) + " 2> " +
           quoted((dir / "err").string());
    CliRun r;
    int raw = std::system(cmd.c_str());
    // WEXITSTATUS is only meaningful when the process exited normally; a process ended by a signal
    // gives -1.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(dir / "out");
    r.err = slurp(dir / "err");
    // The folder is removed so the next run starts clean.
    fs::remove_all(dir);
    return r;
}

// Splits on newlines; a final newline adds no empty line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l))
        out.push_back(l);
    return out;
}

struct BadCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    // Expected text after the program-name prefix on standard error.
    std::string message;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class BadInput : public ::testing::TestWithParam<BadCase> {};

// Bad input is one line on standard error naming what is wrong, status 2, nothing printed.
TEST_P(BadInput, OneLineAndStatusTwo) {
    const BadCase& c = GetParam();
    CliRun r = runCli(c.args, c.input);
    // Status 2 marks bad input, and the whole error stream must be exactly one prefixed line.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vortalix3d-cli: " + c.message + "\n");
}

// Argument mistakes: counts must lie in their ranges, and seat names are matched case-sensitively.
// choose's --level does not take computer, though play's seats do. Each command rejects options
// that are not its own, and file arguments are checked for existence and for being a file.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadInput,
    ::testing::Values(
        BadCase{"planetsZero",
                {"play", "--planets", "0"},
                "",
                "--planets: \"0\" is not a whole number in 1..1000"},
        BadCase{"planetsTooMany",
                {"generate", "--planets", "1001"},
                "",
                "--planets: \"1001\" is not a whole number in 1..1000"},
        BadCase{"planetsWord",
                {"play", "--planets", "many"},
                "",
                "--planets: \"many\" is not a whole number in 1..1000"},
        BadCase{"planetsNegative",
                {"play", "--planets", "-5"},
                "",
                "--planets: \"-5\" is not a whole number in 1..1000"},
        BadCase{"planetsMissingValue", {"play", "--planets"}, "", "--planets needs a value"},
        BadCase{"gamesZero",
                {"play", "--games", "0"},
                "",
                "--games: \"0\" is not a whole number in 1..1000000"},
        BadCase{"seedWord", {"play", "--seed", "abc"}, "", "--seed: \"abc\" is not a whole number"},
        BadCase{"seedTooBig",
                {"play", "--seed", "99999999999999999999999"},
                "",
                "--seed: \"99999999999999999999999\" is not a whole number"},
        BadCase{"seatKind",
                {"play", "--p2", "human"},
                "",
                "--p2: \"human\" is neither a level (beginner, easy, normal or expert), "
                "computer nor random"},
        BadCase{"seatLevelCase",
                {"play", "--p1", "Expert"},
                "",
                "--p1: \"Expert\" is neither a level (beginner, easy, normal or expert), "
                "computer nor random"},
        BadCase{"chooseLevelUnknown",
                {"choose", "--level", "hard"},
                "3\n0 1\n",
                "--level: \"hard\" is not a level (beginner, easy, normal or expert)"},
        BadCase{"chooseLevelComputer",
                {"choose", "--level", "computer"},
                "3\n0 1\n",
                "--level: \"computer\" is not a level (beginner, easy, normal or expert)"},
        BadCase{"chooseLevelMissingValue", {"choose", "--level"}, "", "--level needs a value"},
        BadCase{"levelForPlay",
                {"play", "--level", "easy"},
                "",
                "unexpected argument \"--level\" for play"},
        BadCase{"unknownOption", {"play", "--fast"}, "", "unexpected argument \"--fast\" for play"},
        BadCase{"gamesForGenerate",
                {"generate", "--planets", "3", "--games", "2"},
                "",
                "unexpected argument \"--games\" for generate"},
        BadCase{"generateWithoutCount", {"generate"}, "", "generate needs --planets N"},
        BadCase{"chooseWithOption",
                {"choose", "--planets", "3"},
                "",
                "unexpected argument \"--planets\" for choose"},
        BadCase{"analyseWithoutFile", {"analyse"}, "", "analyse needs a record FILE"},
        BadCase{"replayTwoFiles", {"replay", "a", "b"}, "", "unexpected argument \"b\" for replay"},
        BadCase{"recordForGenerate",
                {"generate", "--planets", "3", "--record", "d"},
                "",
                "unexpected argument \"--record\" for generate"},
        BadCase{"analyseMissingFile",
                {"analyse", "/nonexistent/game.txt"},
                "",
                "/nonexistent/game.txt: not found"},
        BadCase{"replayAFolder", {"replay", "/"}, "", "/: a folder, not a file"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Boards, BadInput,
    ::testing::Values(
        BadCase{"empty", {"choose"}, "", "line 1: the planet count is missing"},
        BadCase{"countWord",
                {"choose"},
                "# board\nsix\n",
                "line 2: planet count \"six\" is not a number"},
        BadCase{
            "countTooLarge", {"choose"}, "5000\n", "line 1: planet count 5000 is outside 1..1000"},
        BadCase{
            "indexOutOfRange", {"choose"}, "3\n0 1\n\n1 3\n", "line 4: planet 3 is outside 0..2"},
        BadCase{"selfLoop", {"choose"}, "3\n2 2\n", "line 2: planet 2 is joined to itself"},
        BadCase{
            "pairTwice", {"choose"}, "3\n0 1\n1 0\n", "line 3: planets 1 and 0 are joined twice"},
        BadCase{"trailingJunk",
                {"choose"},
                "3\n0 1 x junk\n",
                "line 2: unexpected \"junk\" after the edge"},
        BadCase{"binaryNoise",
                {"choose"},
                std::string("3\n\x01\x02\xff 1\n", 9),
                "line 2: planet \"\\x01\\x02\\xff\" is not a number"}),
    [](const auto& info) { return std::string(info.param.name); });

// play --record writes one record a game; replay tells each of them to the same result as play,
// analyse values every cut, and a damaged record is one line naming the file and its line.
TEST(CliRecords, PlayRecordsGamesThatReplayAndAnalyse) {
    // A per-process folder, cleared first so that only this run's records are in it.
    const fs::path dir = fs::temp_directory_path() / ("vx_cli_records_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    CliRun play = runCli({"play", "--planets", "14", "--games", "3", "--seed", "5", "--p1",
                          "random", "--p2", "easy", "--record", dir.string()});
    ASSERT_EQ(play.status, 0) << play.err;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        files.push_back(e.path());
    // The test relies on the sorted file names following the order of the game lines in play's
    // output.
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 3u);
    const std::vector<std::string> results = lines(play.out);
    // Captures both scores of each game line, to compare them with the replay's result.
    const std::regex gameLine(R"(game \d+: .*player 1 (\d+), player 2 (\d+): .*)");
    for (std::size_t k = 0; k < files.size(); ++k) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(results[k], m, gameLine)) << results[k];
        CliRun replay = runCli({"replay", files[k].string()});
        ASSERT_EQ(replay.status, 0) << replay.err;
        const std::vector<std::string> told = lines(replay.out);
        // rfind with position 0 is a prefix test: it returns 0 only when the line starts with the
        // text.
        EXPECT_EQ(told.back().rfind("result " + m[1].str() + "-" + m[2].str() + ":", 0), 0u)
            << told.back();
        CliRun analyse = runCli({"analyse", files[k].string()});
        ASSERT_EQ(analyse.status, 0) << analyse.err;
        const std::vector<std::string> valued = lines(analyse.out);
        ASSERT_GE(valued.size(), 2u);
        // The second-to-last and last lines describe the seats: the random seat as a person, and
        // the easy seat as the computer at easy.
        EXPECT_EQ(valued[valued.size() - 2].rfind("player 1 (person): ", 0), 0u);
        EXPECT_EQ(valued.back().rfind("player 2 (computer, easy): ", 0), 0u);
        // Every cut of the game has its line, exact near the end.
        const std::regex cutLine(R"(\d+: player [12] cuts \d+, captures [0-2]; value [+-]?\d+, best \d+, lost \d+, (exact|estimate).*)");
        int cuts = 0;
        for (const std::string& l : valued)
            cuts += std::regex_match(l, cutLine);
        // The replay prints four lines besides one per cut, so the analyse cut lines must number
        // the replay's lines less four.
        EXPECT_EQ(cuts, static_cast<int>(told.size()) - 4);
        EXPECT_NE(analyse.out.find(", exact"), std::string::npos);
    }
    std::string damaged = slurp(files[0]);
    const std::size_t opener = damaged.find("opener ");
    // "opener " and the character after it are replaced, putting seat 9 where the seat stood.
    damaged.replace(opener, 8, "opener 9");
    // The newlines before the opener plus one give its 1-based line number, which the error must
    // name.
    const auto openerLine = std::count(damaged.begin(), damaged.begin() + static_cast<long>(opener), '\n') + 1;
    std::ofstream(dir / "bad.txt", std::ios::binary) << damaged;
    CliRun bad = runCli({"analyse", (dir / "bad.txt").string()});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "vortalix3d-cli: " + (dir / "bad.txt").string() +
                           ": line " + std::to_string(openerLine) + ": seat 9 is outside 1..2\n");
    fs::remove_all(dir);
}

TEST(Cli, UnknownOrMissingCommandShowsUsage) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"frobnicate"}, std::vector<std::string>{}}) {
        CliRun r = runCli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // Both an unknown command and no command at all are input errors: status 2, with usage on
        // standard error only.
        EXPECT_NE(r.err.find("usage: vortalix3d-cli"), std::string::npos);
    }
    EXPECT_NE(runCli({"frobnicate"}).err.find("unknown command \"frobnicate\""), std::string::npos);
}

TEST(Cli, HelpPrintsUsage) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"play", "--help"}}) {
        CliRun r = runCli(args);
        // Help, asked for alone or after a command, goes to standard output with status 0.
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_NE(r.out.find("usage: vortalix3d-cli"), std::string::npos);
        EXPECT_NE(r.out.find("generate --planets N"), std::string::npos);
    }
}

// The version is the project's own, wherever --version stands.
TEST(Cli, VersionPrintsTheProjectVersion) {
    // The built-in version must be three dot-separated numbers before the tool's output is
    // compared with it.
    ASSERT_TRUE(std::regex_match(std::string(gameVersion), std::regex(R"(\d+\.\d+\.\d+)")))
        << gameVersion;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, std::vector<std::string>{"play", "--version"},
          std::vector<std::string>{"generate", "--version"}}) {
        CliRun r = runCli(args);
        EXPECT_EQ(r.status, 0) << args.size();
        EXPECT_EQ(r.err, "");
        // --version alone or after any command prints only the name and the version.
        EXPECT_EQ(r.out, std::string("vortalix3d-cli ") + gameVersion + "\n");
    }
}

// Checks every game line of a play run and returns the number of games.
int checkPlayOutput(const std::string& out, int planets) {
    // The groups are the game number, the planets, the planets with an edge, the two scores and
    // the verdict.
    const std::regex game(
        R"(game (\d+): (\d+) planets \((\d+) with an edge\), player 1 (\d+), player 2 (\d+): (.*))");
    const std::regex totals(R"(totals: player 1 (\d+), player 2 (\d+))");
    auto ls = lines(out);
    EXPECT_GE(ls.size(), 2u);
    int sum1 = 0, sum2 = 0, count = 0;
    // Every line but the last must be a game line; the last is the totals.
    for (std::size_t k = 0; k + 1 < ls.size(); ++k) {
        std::smatch m;
        EXPECT_TRUE(std::regex_match(ls[k], m, game)) << ls[k];
        // On a mismatch -1 is returned, which also fails the caller's count check.
        if (m.empty())
            return -1;
        // Games are numbered from 1 in order.
        EXPECT_EQ(std::stoi(m[1]), ++count);
        EXPECT_EQ(std::stoi(m[2]), planets);
        int linked = std::stoi(m[3]), s1 = std::stoi(m[4]), s2 = std::stoi(m[5]);
        // Every planet with an edge ends captured by one player, so the two scores add up to that
        // count.
        EXPECT_EQ(s1 + s2, linked) << ls[k];
        // The verdict follows the scores: the higher score wins, and equal scores are a draw.
        std::string want = s1 > s2 ? "Player 1 wins" : s1 < s2 ? "Player 2 wins" : "Draw";
        EXPECT_EQ(m[6].str(), want) << ls[k];
        sum1 += s1;
        sum2 += s2;
    }
    std::smatch t;
    EXPECT_TRUE(std::regex_match(ls.back(), t, totals)) << ls.back();
    if (t.empty())
        return -1;
    // The totals are the sums of the per-game scores.
    EXPECT_EQ(std::stoi(t[1]), sum1);
    EXPECT_EQ(std::stoi(t[2]), sum2);
    return count;
}

TEST(Cli, PlayScoresAddUpOverManyGames) {
    CliRun r = runCli({"play", "--planets", "100", "--games", "20", "--seed", "1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(checkPlayOutput(r.out, 100), 20);
}

TEST(Cli, PlayWithRandomSeatsAndSmallBoards) {
    for (const char* planets : {"1", "2", "7"}) {
        CliRun r = runCli({"play", "--planets", planets, "--games", "6", "--seed", "3", "--p1",
                           "random", "--p2", "computer"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(checkPlayOutput(r.out, std::stoi(planets)), 6);
    }
    CliRun one = runCli({"play", "--planets", "1", "--seed", "1"});
    // A single planet has no edge, so nobody scores and the game is a draw.
    EXPECT_EQ(one.out, "game 1: 1 planets (0 with an edge), player 1 0, player 2 0: Draw\n"
                       "totals: player 1 0, player 2 0\n");
}

TEST(Cli, SameSeedSameGames) {
    std::vector<std::string> args{"play", "--games", "3", "--seed", "77", "--p2", "random"};
    CliRun a = runCli(args);
    CliRun b = runCli(args);
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
    // Without --planets, the test expects 20-planet games.
    EXPECT_EQ(checkPlayOutput(a.out, 20), 3);
}

TEST(Cli, DefaultRunOfTheMakefile) {
    CliRun r = runCli({"play", "--p1", "computer", "--p2", "computer", "--planets", "20"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Without --games, one game is played.
    EXPECT_EQ(checkPlayOutput(r.out, 20), 1);
}

TEST(Cli, GeneratePrintsAReadableBoard) {
    CliRun r = runCli({"generate", "--planets", "30", "--seed", "9"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto board = readBoardText(r.out);
    ASSERT_EQ(board.error, "");
    EXPECT_EQ(board.board->listSommets.size(), 30u);
    EXPECT_TRUE(board.board->hasAreteLeft());
    // Planets 0 to 26 must have at least three edges each; the last three planets are not checked.
    for (int i = 0; i <= 30 - 4; ++i)
        EXPECT_GE(board.board->sommet(i).degree, 3);
    // The same seed gives the same board text.
    EXPECT_EQ(runCli({"generate", "--planets", "30", "--seed", "9"}).out, r.out);
}

TEST(Cli, ChooseNamesALiveEdgeOrNone) {
    // Edges marked x are read as already cut, so edge 1 (1-2) is the only live one and its number
    // is printed.
    CliRun only = runCli({"choose"}, "3\n0 1 x\n1 2\n0 2 x\n");
    EXPECT_EQ(only.status, 0) << only.err;
    EXPECT_EQ(only.out, "1\n");

    // With every edge marked, or with a lone planet, there is nothing to cut and the answer is
    // none.
    CliRun over = runCli({"choose"}, "# finished\n3\n0 1 x\n1 2 x\n0 2 x\n");
    EXPECT_EQ(over.status, 0);
    EXPECT_EQ(over.out, "none\n");

    CliRun lone = runCli({"choose"}, "1\n");
    EXPECT_EQ(lone.out, "none\n");

    std::string text = runCli({"generate", "--planets", "12", "--seed", "4"}).out;
    auto board = readBoardText(text);
    ASSERT_EQ(board.error, "");
    CliRun pick = runCli({"choose"}, text);
    ASSERT_EQ(pick.status, 0) << pick.err;
    // The pick must be a live edge number of the generated board.
    int k = std::stoi(pick.out);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, static_cast<int>(board.board->listAretes.size()));
    EXPECT_FALSE(board.board->arete(k).removed);
}

// Positions of generated games: the board every few cuts of a game between normal computers.
std::vector<std::unique_ptr<Tgraphe>> gamePositions(int planets, std::uint64_t seed, int every) {
    std::vector<std::unique_ptr<Tgraphe>> out;
    seedRandom(seed);
    Tgraphe board;
    board.generate(planets);
    Tplayer players[2];
    // Snapshots are taken before cuts 0, every, 2·every and so on, so the first is the full board;
    // each goes through boardText and readBoardText, the same text the tool reads.
    for (int cut = 0; board.hasAreteLeft(); ++cut) {
        if (cut % every == 0) {
            auto copy = readBoardText(boardText(board));
            out.push_back(std::move(copy.board));
        }
        // Both players choose with chooseComputerArete, and they take turns by cut parity.
        board.selectArete(chooseComputerArete(board));
        board.removeSelectedArete(players[cut % 2]);
    }
    return out;
}

// Without a level, and at the normal level, choose names the edge the game's computer cuts.
TEST(Cli, ChooseWithoutALevelIsTheNormalComputer) {
    int positions = 0;
    for (int planets : {8, 20, 45}) {
        // Seeds 48, 60 and 85, with a snapshot every third cut.
        for (const auto& board : gamePositions(planets, 40 + planets, 3)) {
            const std::string text = boardText(*board);
            const CliRun plain = runCli({"choose"}, text);
            ASSERT_EQ(plain.status, 0) << plain.err;
            // The tool's answer must equal the in-process computer's edge on the same board text.
            EXPECT_EQ(plain.out, std::to_string(chooseComputerArete(*board)->number) + "\n");
            EXPECT_EQ(runCli({"choose", "--level", "normal"}, text).out, plain.out);
            ++positions;
        }
    }
    // More than 20 positions in all, so the loops cannot pass by running empty.
    EXPECT_GT(positions, 20);
}

// The expert's edge reaches the best margin a plain search of the rest of the game finds.
TEST(Cli, ChooseAtExpertLevelCutsAnOptimalEdge) {
    int positions = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        // Boards of 13 to 34 planets, seeds 901 to 908, with a snapshot every second cut.
        for (const auto& board : gamePositions(10 + 3 * static_cast<int>(seed), 900 + seed, 2)) {
            // Only positions with at most 20 live edges are searched, which keeps the brute force
            // bounded.
            if (board->liveAreteCount() > 20)
                continue;
            const test::PlainPosition p = test::plainPositionOf(*board);
            // One value per live edge, aligned with p.edgeNumbers, from the plain search.
            const std::vector<int> values = test::subsetCutValues(p);
            const CliRun r = runCli({"choose", "--level", "expert"}, boardText(*board));
            ASSERT_EQ(r.status, 0) << r.err;
            const int cut = std::stoi(r.out);
            const auto at = std::find(p.edgeNumbers.begin(), p.edgeNumbers.end(), cut);
            ASSERT_NE(at, p.edgeNumbers.end()) << "not a live edge: " << cut;
            // The expert's edge must reach the best value; ties with other edges are accepted.
            EXPECT_EQ(values[static_cast<std::size_t>(at - p.edgeNumbers.begin())],
                      *std::max_element(values.begin(), values.end()))
                << boardText(*board);
            ++positions;
        }
    }
    EXPECT_GT(positions, 40);
}

TEST(Cli, EveryLevelChoosesALiveEdgeAndSeedsRepeat) {
    const std::string text = runCli({"generate", "--planets", "25", "--seed", "8"}).out;
    auto board = readBoardText(text);
    ASSERT_EQ(board.error, "");
    for (const char* level : {"beginner", "easy", "normal", "expert"}) {
        SCOPED_TRACE(level);
        std::set<std::string> picks;
        for (const char* seed : {"1", "2", "3", "4", "5", "6"}) {
            const CliRun r = runCli({"choose", "--level", level, "--seed", seed}, text);
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_FALSE(board.board->arete(std::stoi(r.out)).removed);
            // Swapping the order of --seed and --level gives the same pick.
            EXPECT_EQ(runCli({"choose", "--seed", seed, "--level", level}, text).out, r.out);
            picks.insert(r.out);
        }
        // Only the beginner draws among all edges here; the others choose alike every time.
        if (std::string(level) == "beginner") {
            EXPECT_GT(picks.size(), 1u);
        } else if (std::string(level) != "easy") {
            EXPECT_EQ(picks.size(), 1u);
        }
    }
    // Even the expert answers none on a board with nothing to cut.
    EXPECT_EQ(runCli({"choose", "--level", "expert"}, "1\n").out, "none\n");
}

TEST(Cli, PlayWithLevels) {
    const std::vector<std::string> args{"play", "--planets", "14",   "--games", "4", "--seed", "21",
                                        "--p1", "expert",    "--p2", "beginner"};
    const CliRun a = runCli(args);
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(checkPlayOutput(a.out, 14), 4);
    // The same arguments give the same output.
    EXPECT_EQ(runCli(args).out, a.out);
    // computer is the normal level's other name.
    const CliRun named = runCli({"play", "--games", "2", "--seed", "5", "--p1", "normal"});
    const CliRun computer = runCli({"play", "--games", "2", "--seed", "5", "--p1", "computer"});
    ASSERT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(named.out, computer.out);
    // A beginner seat changes the games, so the seat's level takes effect in play.
    EXPECT_NE(runCli({"play", "--games", "2", "--seed", "5", "--p1", "beginner"}).out,
              computer.out);
}

} // namespace
} // namespace vx
