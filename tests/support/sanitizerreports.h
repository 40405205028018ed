#pragma once
// Where a sanitized program started by a test writes its reports instead of the terminal, so
// that a report fails the test even when the program's exit status and messages are what the
// test expects, or when the test stops it. Programs built without the sanitizers ignore it.
#include <string>
#include <vector>

namespace vx::testing {

class SanitizerReports {
  public:
    // checkLeaks false: the leak check at exit is off (memory errors and undefined behaviour
    // still stop the program). The game's runs turn it off: the software GL driver is unloaded
    // before that check, which then cannot tell its blocks from the game's, so the game's leaks
    // are checked in-process by the tests that build the whole main window.
    explicit SanitizerReports(bool checkLeaks);
    ~SanitizerReports();
    SanitizerReports(const SanitizerReports&) = delete;
    SanitizerReports& operator=(const SanitizerReports&) = delete;

    // The sanitizers' option entries ("NAME=value") for the program's environment, each the
    // inherited value with the report folder added.
    const std::vector<std::string>& environment() const { return environment_; }
    // Every report written so far, empty when there is none.
    std::string text() const;

  private:
    std::string folder_;
    std::vector<std::string> environment_;
};

} // namespace vx::testing
