/*
 * Runs the play, generate and choose commands. Each seeds the random draws from --seed or from the
 * clock before using them; play drives one MatchController through every game on a HeadlessHost
 * and may write each record, while choose seeds only after a board has been read.
 */
#include "cli/commands.h"

#include <iostream>
#include <istream>
#include <ostream>

#include "ai/levels.h"
#include "cli/recordcommands.h"
#include "board/boardtext.h"
#include "core/random.h"
#include "match/headlesshost.h"
#include "match/headlessplay.h"
#include "match/matchcontroller.h"

namespace vx::cli {

namespace {

void seed(const Arguments& args) {
    if (args.seed)
        seedRandom(*args.seed);
    else
        seedRandomFromClock();
}

// The tool's own words for a finished game.
const char* outcomeText(Outcome outcome) {
    switch (outcome) {
    case Outcome::player1Won:
        return "Player 1 wins";
    case Outcome::player2Won:
        return "Player 2 wins";
    case Outcome::draw:
        break;
    }
    // Any outcome not matched above, the draw included, ends here as "Draw".
    return "Draw";
}

// A random seat is a person whose pointer lands on a random live edge.
Seat seatFor(SeatKind kind, ComputerLevel level) {
    return kind == SeatKind::random ? Seat{vx::SeatKind::person, level}
                                    : Seat{vx::SeatKind::computer, level};
}

} // namespace

int runPlay(const Arguments& args, std::ostream& out) {
    seed(args);
    HeadlessHost host;
    host.logging = false;
    MatchSetup setup;
    setup.planetCount = args.planets;
    setup.seats = {seatFor(args.p1, args.p1Level), seatFor(args.p2, args.p2Level)};
    MatchController match(host);
    for (int game = 1; game <= args.games; ++game) {
        match.newGame(setup);
        // Counted before play, since each capture lowers the number of planets that still have an
        // edge.
        const int linked = match.board()->liveSommetCount();
        playToEnd(match, randomLiveArete);
        // A record that cannot be written stops the run with status 1 before that game's result
        // line is printed.
        if (!args.recordFolder.empty() && !recordPlayedGame(args, match, game, std::cerr))
            return 1;
        out << "game " << game << ": " << match.board()->listSommets.size() << " planets ("
            << linked << " with an edge), player 1 " << match.score(0) << ", player 2 "
            << match.score(1) << ": " << outcomeText(match.lastResult()->outcome) << '\n';
    }
    out << "totals: player 1 " << match.totals()[0] << ", player 2 " << match.totals()[1] << '\n';
    return 0;
}

int runGenerate(const Arguments& args, std::ostream& out) {
    seed(args);
    Tgraphe board;
    board.generate(args.planets);
    writeBoardText(board, out);
    return 0;
}

namespace {

// A failed read of the input is the fault, whatever the text read before it looks like.
int choose(const Arguments& args, std::istream& in, const StandardInput* input, std::ostream& out,
           std::ostream& err) {
    BoardTextResult r = readBoardText(in);
    if (input != nullptr && !input->error().empty()) {
        err << "vortalix3d-cli: " << input->error() << '\n';
        return exitBadInput;
    }
    if (!r.board) {
        err << "vortalix3d-cli: " << r.error << '\n';
        return exitBadInput;
    }
    seed(args);
    TArete* edge = chooseAreteAtLevel(*r.board, args.level);
    if (edge)
        out << edge->number << '\n';
    else
        out << "none\n";
    return 0;
}

} // namespace

int runChoose(const Arguments& args, std::istream& in, std::ostream& out, std::ostream& err) {
    // Without a StandardInput there is no read error to check; only the board text decides.
    return choose(args, in, nullptr, out, err);
}

int runChoose(const Arguments& args, StandardInput& input, std::ostream& out, std::ostream& err) {
    // The stream reads through input's buffer, and passing &input lets choose report a failed read
    // ahead of the text's own error.
    std::istream in(&input);
    return choose(args, in, &input, out, err);
}

} // namespace vx::cli
