#pragma once
// The game's one failure for broken internal invariants. Throwing it abandons the operation in
// progress; the main loop reports it and the game never goes on with the result of a failed check.
#include <stdexcept>
#include <string>
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace vx {

// Where a check stands in the sources. The standard type where the library has it; otherwise
// (clang before 15 with GCC's library) the same two facts from the compiler's builtins, which
// likewise name the place of the call that uses them as default arguments.
#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
class SourceLocation {
  public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            unsigned line = __builtin_LINE()) noexcept {
        return SourceLocation(file, line);
    }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr unsigned line() const noexcept { return line_; }

  private:
    constexpr SourceLocation(const char* file, unsigned line) : file_(file), line_(line) {}
    const char* file_;
    unsigned line_;
};
#endif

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
std::string sourcePlace(const SourceLocation& where);

// Throws AssertFailure naming the file and line of the check and what it checks when the
// condition does not hold.
inline void check(bool condition, const char* what,
                  const SourceLocation where = SourceLocation::current()) {
    if (!condition) throw AssertFailure(sourcePlace(where), what);
}

} // namespace vx
