#pragma once
// The game's one failure for broken internal invariants. Throwing it abandons the operation in
// progress; the main loop reports it and the game never goes on with the result of a failed check.
#include <stdexcept>
#include <string>

namespace vx {

class AssertFailure : public std::runtime_error {
public:
    AssertFailure(std::string unit, std::string place);
    const std::string& unit() const { return unit_; }
    const std::string& place() const { return place_; }

private:
    std::string unit_;
    std::string place_;
};

// Throws AssertFailure naming the unit and the place when the condition does not hold.
inline void check(bool condition, const char* unit, const char* place) {
    if (!condition) throw AssertFailure(unit, place);
}

} // namespace vx
