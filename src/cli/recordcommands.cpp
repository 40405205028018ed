/*
 * Serves analyse and replay, which each read one record file and print it, and writes the records
 * of games played by play --record. readRecordFile reads the file up to kMaxRecordBytes and parses
 * it, turning either failure into one error line and an empty result, which both commands answer
 * with exitBadInput. analyse prints the analysis of each cut and each seat's totals; replay
 * recomputes the running score from the events alone.
 */
#include "cli/recordcommands.h"

#include <optional>
#include <ostream>

#include "cli/commands.h"
#include "engine/io/safefile.h"
#include "match/gamerecord.h"
#include "match/recordanalysis.h"
#include "records/gamestore.h"

namespace vx::cli {

namespace {

// The record named on the command line, or none with one line on err.
std::optional<GameRecord> readRecordFile(const std::string& path, std::ostream& err) {
    std::string text;
    FileProblem problem;
    if (!readRegularFile(path, text, kMaxRecordBytes, problem)) {
        err << "vortalix3d-cli: " << path << ": " << problem.reason << '\n';
        return std::nullopt;
    }
    GameRecordRead read = readGameRecord(text, path);
    if (!read.record) {
        err << "vortalix3d-cli: " << read.error << '\n';
        return std::nullopt;
    }
    return std::move(read.record);
}

// Positive values gain a "+": 3 prints "+3", 0 prints "0", -2 prints "-2".
std::string signedValue(int v) { return (v > 0 ? "+" : "") + std::to_string(v); }

std::string seatText(const GameRecord& r, int seat) {
    const Seat& s = r.setup.seats[static_cast<std::size_t>(seat)];
    // A person seat has no level in its text; a computer seat names its level.
    if (s.kind == vx::SeatKind::person)
        return "player " + std::to_string(seat + 1) + " (person)";
    return "player " + std::to_string(seat + 1) + " (computer, " + levelName(s.level) + ")";
}

} // namespace

int runAnalyse(const Arguments& args, std::ostream& out, std::ostream& err) {
    const std::optional<GameRecord> record = readRecordFile(args.recordFile, err);
    if (!record)
        return exitBadInput;
    const GameAnalysis analysis = analyseGame(*record);
    out << "# cut: player, link cut, captures; value of the position for the player to move,\n"
           "# the best cut, the points the cut lost, exact or estimate\n";
    int n = 0;
    for (const CutAnalysis& a : analysis.cuts) {
        // Any cut that lost points is marked as a mistake.
        out << ++n << ": player " << a.seat + 1 << " cuts " << a.link << ", captures "
            << a.captured << "; value " << signedValue(a.valueBefore) << ", best " << a.bestLink
            << ", lost " << a.lost << ", " << (a.exact ? "exact" : "estimate")
            << (a.lost > 0 ? "  <- mistake" : "") << '\n';
    }
    for (int seat = 0; seat < 2; ++seat) {
        const SeatAnalysis& s = analysis.seats[static_cast<std::size_t>(seat)];
        // The singular is used only for exactly one, so 0 prints "mistakes" and "points".
        out << seatText(*record, seat) << ": " << s.cuts << " cuts, " << s.mistakes
            << (s.mistakes == 1 ? " mistake, " : " mistakes, ") << s.pointsLost
            << (s.pointsLost == 1 ? " point lost\n" : " points lost\n");
    }
    return 0;
}

int runReplay(const Arguments& args, std::ostream& out, std::ostream& err) {
    const std::optional<GameRecord> record = readRecordFile(args.recordFile, err);
    if (!record)
        return exitBadInput;
    const GameRecord& r = *record;
    int live = 0;
    // Links already cut in the starting position are not counted as live.
    for (const StartLink& l : r.start.links)
        live += !l.cut;
    out << "game of " << r.date << " (version " << r.gameVersion << ")";
    if (r.seed)
        out << ", seed " << *r.seed;
    out << '\n'
        << seatText(r, 0) << " against " << seatText(r, 1) << '\n'
        << r.start.planets.size() << " planets, " << live << " links; player " << r.opener + 1
        << " opens\n";
    // Scores are rebuilt from the cut events rather than read from the record; standing holds the
    // cuts still in force so a take-back can subtract their captures.
    std::array<int, 2> score{0, 0};
    std::vector<MatchEvent> standing;
    int n = 0;
    for (const MatchEvent& e : r.events) {
        const int p = e.seat + 1;
        switch (e.kind) {
        case MatchEventKind::cut: {
            const StartLink& l = r.start.links[static_cast<std::size_t>(e.link)];
            score[static_cast<std::size_t>(e.seat)] += e.captured;
            standing.push_back(e);
            out << ++n << ". player " << p << " cuts link " << e.link << " (planets " << l.sommet1
                << "-" << l.sommet2 << ")";
            if (e.captured > 0)
                out << ", captures " << e.captured;
            out << ": " << score[0] << "-" << score[1] << '\n';
            break;
        }
        // A hint changes neither the scores nor the cut numbers.
        case MatchEventKind::hint: out << "   player " << p << " asks for a hint\n"; break;
        case MatchEventKind::takeBack:
            // Each undone cut is popped newest first and its captures leave the seat that made it:
            // after player 1 captures 2 and player 2 captures 0, taking back 2 cuts lowers player
            // 1 by 2.
            for (int k = 0; k < e.undone; ++k) {
                score[static_cast<std::size_t>(standing.back().seat)] -= standing.back().captured;
                standing.pop_back();
            }
            // Cut numbers go back too, so the next cut reuses the number of the first one undone.
            n -= e.undone;
            out << "   player " << p << " takes back " << e.undone
                << (e.undone == 1 ? " cut: " : " cuts: ") << score[0] << "-" << score[1] << '\n';
            break;
        }
    }
    if (r.result) {
        // The printed result is the record's own, not the replayed score.
        const auto [a, b] = *r.result;
        out << "result " << a << "-" << b << ": "
            << (a > b ? "player 1 wins" : a < b ? "player 2 wins" : "a draw") << '\n';
    } else {
        out << "unfinished\n";
    }
    return 0;
}

bool recordPlayedGame(const Arguments& args, const MatchController& match, int game,
                      std::ostream& err) {
    // The seed draws the first board only; the later ones follow from the same draws.
    const std::optional<std::uint64_t> seed = game == 1 ? args.seed : std::nullopt;
    // Any non-empty error from keepGame is printed and fails the run.
    const KeptGame kept = keepGame(args.recordFolder, recordOf(match, recordDateNow(), seed));
    if (!kept.error.empty()) {
        err << kept.error << '\n';
        return false;
    }
    return true;
}

} // namespace vx::cli
