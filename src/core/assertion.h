#pragma once
// The game's one failure for broken internal invariants. Throwing it abandons the operation in
// progress; the main loop reports it and the game never goes on with the result of a failed check.
#include <source_location>
#include <stdexcept>
#include <string>

namespace vx {

class AssertFailure : public std::runtime_error {
public:
    // `unit` is where the check stands in the sources ("src/board/graphe.cpp:301"), `place`
    // what it checks.
    AssertFailure(std::string unit, std::string place);
    const std::string& unit() const { return unit_; }
    const std::string& place() const { return place_; }

private:
    std::string unit_;
    std::string place_;
};

// "file:line" of a place in the sources, the file from the project's src/ (or tests/, bench/,
// tools/) folder on, as a reader finds it in the tree.
std::string sourcePlace(const std::source_location& where);

// Throws AssertFailure naming the file and line of the check and what it checks when the
// condition does not hold.
inline void check(bool condition, const char* what,
                  const std::source_location where = std::source_location::current()) {
    if (!condition) throw AssertFailure(sourcePlace(where), what);
}

} // namespace vx
