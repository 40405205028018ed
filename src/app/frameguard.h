#pragma once
// Keeps one failed check from ending the game: the frame loop runs each event handler and each
// frame step through a guard, which abandons the operation on an AssertFailure, reports the
// failure on the error stream once, and lets the loop go on with the next event or frame.
#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "core/assertion.h"

namespace vx {

class FrameGuard {
  public:
    explicit FrameGuard(std::FILE* errors = stderr) : errors_(errors) {}

    // Runs the operation; false when a failed check abandoned it.
    template <class Operation> bool run(Operation&& operation) {
        try {
            operation();
            return true;
        } catch (const AssertFailure& failure) {
            report(failure);
            return false;
        }
    }

    // Operations abandoned since the start, each repeat of a failure counted.
    long failures() const { return failures_; }

  private:
    // One line per failure, the first time its unit and place fail: a check that fails on
    // every frame must not flood the error stream sixty times a second.
    void report(const AssertFailure& failure);

    std::FILE* errors_;
    long failures_ = 0;
    std::set<std::pair<std::string, std::string>> reported_;
};

} // namespace vx
