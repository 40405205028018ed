/*
 * Reads and writes the board text format. Reader pulls the text byte by byte, splits it into lines
 * and sends each nonblank one to a handler for comments (and placements), the count line or edge
 * lines. It keeps everything in its own fields and builds a Tgraphe only once the whole text is
 * accepted. Every problem throws TextError, which readBoardText turns into the result's error
 * string, so no half-built board is returned. writeBoardText emits the count, one placement
 * comment per planet at full float precision, then the edges in board order.
 */
#include "board/boardtext.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "core/quote.h"

namespace vx {

namespace {

constexpr const char* planetTag = "planet";

// One edge line as read: endpoints in the text's order and whether it carried the x mark.
struct EdgeLine {
    int i, j;
    bool removed;
};

// A failure in the text, carried up to the reader's single exit.
struct TextError {
    int line;
    std::string what;
};

std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string t;
    while (in >> t)
        out.push_back(t);
    return out;
}

// The whole token must be a decimal integer (optional sign) that fits an int.
std::optional<int> parseInt(const std::string& t) {
    const char* first = t.data();
    const char* last = t.data() + t.size();
    // from_chars refuses a leading '+', so it is skipped here; a lone "+" then leaves an empty
    // range, refused below.
    if (first != last && *first == '+')
        ++first;
    int value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // ptr != last refuses trailing text such as "12a"; a value too large for int, such as
    // "3000000000", sets ec.
    if (ec != std::errc() || ptr != last || first == last)
        return std::nullopt;
    return value;
}

std::optional<float> parseCoordinate(const std::string& t) {
    const char* first = t.data();
    const char* last = t.data() + t.size();
    if (first != last && *first == '+')
        ++first;
    float value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // from_chars also reads "inf" and "nan"; isfinite refuses them.
    if (ec != std::errc() || ptr != last || first == last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string trimmedStart(const std::string& line) {
    // Only the start is trimmed; trailing spaces split away in tokens.
    std::size_t k = line.find_first_not_of(" \t\r\f\v");
    return k == std::string::npos ? std::string() : line.substr(k);
}

class Reader {
  public:
    explicit Reader(std::istream& in) : in_(in) {}

    std::unique_ptr<Tgraphe> read() {
        std::string raw;
        int lineNo = 0;
        // Each line goes to exactly one handler: '#' lines are comments even after the count, the
        // first other line is the count, and every later one is an edge.
        while (nextLine(raw)) {
            ++lineNo;
            std::string line = trimmedStart(raw);
            if (line.empty())
                continue;
            if (line[0] == '#')
                comment(line, lineNo);
            else if (!count_)
                countLine(line, lineNo);
            else
                edgeLine(line, lineNo);
        }
        // Text of only blanks and comments ends here; lineNo + 1 points just past the last line.
        if (!count_)
            throw TextError{lineNo + 1, "the planet count is missing"};
        // Placements may come before the count, so their range is checked only once the count is
        // known.
        checkPlacements();
        return build();
    }

  private:
    // The next line ended by LF, CR LF or a CR alone (text from any system); false at the end.
    bool nextLine(std::string& line) {
        line.clear();
        std::streambuf* buf = in_.rdbuf();
        bool any = false;
        for (;;) {
            int c = buf->sbumpc();
            if (c == std::char_traits<char>::eof())
                return any;
            any = true;
            // Every byte counts, line endings included, so the limit holds even for text with no
            // line ending at all.
            if (++bytesRead_ > maxBoardTextBytes)
                throw TextError{0, "the text is longer than " +
                                       std::to_string(maxBoardTextBytes >> 20) + " MiB"};
            if (c == '\n')
                return true;
            if (c == '\r') {
                // CR LF is one ending and a CR alone is another, so "a\rb" gives two lines.
                if (buf->sgetc() == '\n')
                    buf->sbumpc();
                return true;
            }
            line += static_cast<char>(c);
        }
    }

    void comment(const std::string& line, int lineNo) {
        // Comments other than placements are ignored; "#planet" and "# planet" both match because
        // the tag is the first token after '#'.
        auto t = tokens(line.substr(1));
        if (t.empty() || t[0] != planetTag)
            return;
        if (t.size() != 5)
            throw TextError{lineNo, "a placement reads \"# planet k x y z\""};
        auto k = parseInt(t[1]);
        if (!k)
            throw TextError{lineNo, "planet number " + quoteToken(t[1]) + " is not a number"};
        Vec3 p;
        float* axes[3] = {&p.x, &p.y, &p.z};
        for (int a = 0; a < 3; ++a) {
            auto v = parseCoordinate(t[static_cast<std::size_t>(2 + a)]);
            if (!v)
                throw TextError{lineNo, "coordinate " + quoteToken(t[static_cast<std::size_t>(2 + a)]) +
                                            " is not a finite number"};
            *axes[a] = *v;
        }
        // emplace leaves the map unchanged for a repeated number, and a false second reports it.
        if (!placements_.emplace(*k, Placement{p, lineNo}).second)
            throw TextError{lineNo, "planet " + std::to_string(*k) + " is placed twice"};
    }

    void countLine(const std::string& line, int lineNo) {
        auto t = tokens(line);
        // t[0] exists because read skips lines that are blank after trimming.
        auto n = parseInt(t[0]);
        if (!n)
            throw TextError{lineNo, "planet count " + quoteToken(t[0]) + " is not a number"};
        if (t.size() > 1)
            throw TextError{lineNo, "unexpected " + quoteToken(t[1]) + " after the count"};
        if (*n < 1 || *n > maxBoardTextPlanets)
            throw TextError{lineNo, "planet count " + std::to_string(*n) + " is outside 1.." +
                                        std::to_string(maxBoardTextPlanets)};
        count_ = *n;
        // An N by N table of pairs already seen, using only the cell whose row is the smaller
        // index; for N = 1000 it holds a million bytes.
        linked_.assign(static_cast<std::size_t>(*n) * static_cast<std::size_t>(*n), 0);
    }

    int planetIndex(const std::string& t, int lineNo) const {
        auto v = parseInt(t);
        if (!v)
            throw TextError{lineNo, "planet " + quoteToken(t) + " is not a number"};
        if (*v < 0 || *v >= *count_)
            throw TextError{lineNo,
                            "planet " + std::to_string(*v) + " is outside 0.." + std::to_string(*count_ - 1)};
        return *v;
    }

    void edgeLine(const std::string& line, int lineNo) {
        auto t = tokens(line);
        if (t.size() < 2)
            throw TextError{lineNo, "an edge needs two planets"};
        int i = planetIndex(t[0], lineNo);
        int j = planetIndex(t[1], lineNo);
        bool removed = false;
        if (t.size() >= 3) {
            if (t[2] != "x")
                throw TextError{lineNo, "unexpected " + quoteToken(t[2]) + " (only x marks a cut edge)"};
            removed = true;
        }
        if (t.size() > 3)
            throw TextError{lineNo, "unexpected " + quoteToken(t[3]) + " after the edge"};
        if (i == j)
            throw TextError{lineNo, "planet " + std::to_string(i) + " is joined to itself"};
        auto n = static_cast<std::size_t>(*count_);
        // Both orders map to one cell: "2 5" and "5 2" with N = 10 both use byte 2 * 10 + 5 = 25.
        auto& seen = linked_[static_cast<std::size_t>(std::min(i, j)) * n +
                             static_cast<std::size_t>(std::max(i, j))];
        if (seen)
            throw TextError{lineNo, "planets " + std::to_string(i) + " and " + std::to_string(j) +
                                        " are joined twice"};
        seen = 1;
        if (edges_.size() >= static_cast<std::size_t>(maxBoardTextEdges))
            throw TextError{lineNo, "more than " + std::to_string(maxBoardTextEdges) + " edges"};
        edges_.push_back({i, j, removed});
    }

    void checkPlacements() const {
        // The map runs in ascending key order, so the error names the smallest planet number out
        // of range.
        for (const auto& [k, p] : placements_)
            if (k < 0 || k >= *count_)
                throw TextError{p.line, "placed planet " + std::to_string(k) + " is outside 0.." +
                                            std::to_string(*count_ - 1)};
    }

    std::unique_ptr<Tgraphe> build() const {
        auto board = std::make_unique<Tgraphe>();
        for (int k = 0; k < *count_; ++k) {
            auto it = placements_.find(k);
            Vec3 p = it == placements_.end() ? Vec3{} : it->second.position;
            // addSommet doubles x and y; halving first keeps the written position exactly.
            board->addSommet(p.x / 2, p.y / 2, p.z);
        }
        for (const auto& e : edges_)
            board->addArete(e.i, e.j);
        // Adjacency is built with every edge live; the cut edges are cleared below.
        board->buildAdjacency();
        // Edges cut before the text was written capture nothing for anyone now.
        Tplayer nobody;
        for (std::size_t k = 0; k < edges_.size(); ++k) {
            if (!edges_[k].removed)
                continue;
            const EdgeLine& e = edges_[k];
            // Cleared by hand because cut does not touch the adjacency matrix.
            board->adjacency[static_cast<std::size_t>(e.i)][static_cast<std::size_t>(e.j)] = 0;
            board->adjacency[static_cast<std::size_t>(e.j)][static_cast<std::size_t>(e.i)] = 0;
            // Indexing by k relies on edge numbers following the order of edges_.
            board->arete(static_cast<int>(k)).cut(nobody);
        }
        // Components are labelled once, after all cuts.
        board->labelComponents();
        return board;
    }

    struct Placement {
        Vec3 position;
        int line;
    };

    std::istream& in_;
    std::size_t bytesRead_ = 0;
    // Empty until the count line; once set, it sends later lines to edgeLine.
    std::optional<int> count_;
    std::vector<std::uint8_t> linked_;
    std::vector<EdgeLine> edges_;
    // Placements keyed by planet number, each with its line for a later range error.
    std::map<int, Placement> placements_;
};

} // namespace

BoardTextResult readBoardText(std::istream& in) {
    BoardTextResult result;
    try {
        result.board = Reader(in).read();
    } catch (const TextError& e) {
        result.error = e.line > 0 ? "line " + std::to_string(e.line) + ": " + e.what : e.what;
    } catch (const std::exception& e) {
        // Other standard exceptions, such as a failed allocation, still end as an error string,
        // not a throw.
        result.error = std::string("unreadable board: ") + e.what();
    }
    return result;
}

BoardTextResult readBoardText(const std::string& text) {
    std::istringstream in(text);
    return readBoardText(in);
}

void writeBoardText(const Tgraphe& board, std::ostream& out) {
    // This header starts with '#', so the reader skips it as a comment.
    out << "# Vortalix 3D board: planet count, then one edge a line (x marks a cut edge)\n";
    out << board.listSommets.size() << '\n';
    std::ostringstream places;
    // max_digits10 digits let from_chars recover each float exactly.
    places.precision(std::numeric_limits<float>::max_digits10);
    for (const auto& s : board.listSommets)
        places << "# " << planetTag << ' ' << s->index << ' ' << s->position.x << ' '
               << s->position.y << ' ' << s->position.z << '\n';
    out << places.str();
    for (const auto& e : board.listAretes) {
        // sommet1 is written first and cut edges are kept in place, so the read board has the same
        // endpoint order and edge numbers.
        out << e->sommet1->index << ' ' << e->sommet2->index;
        if (e->removed)
            out << " x";
        out << '\n';
    }
}

std::string boardText(const Tgraphe& board) {
    std::ostringstream out;
    writeBoardText(board, out);
    return out.str();
}

} // namespace vx
