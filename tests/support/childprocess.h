#pragma once
// A program started by a test, its standard output read line by line through a pipe.
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

#include "sanitizerreports.h"

namespace vx::testing {

class ChildProcess {
  public:
    // Starts program with args and extra environment entries ("NAME=value").
    ChildProcess(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& environment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // The next line of output, waiting up to timeout seconds; false at timeout or end.
    bool readLine(std::string& line, double timeoutSeconds);
    // Exit status once it has ended (waits up to timeout seconds); -1 when still running.
    int wait(double timeoutSeconds);
    bool running();
    void terminate();
    // Ends the program at once with SIGKILL, as a crash or a power cut would, and reaps it.
    void killNow();
    // What a sanitizer in the child reported (memory errors, undefined behaviour, leaks); empty
    // when it reported nothing. The destructor fails the running test on a report.
    std::string sanitizerReport() const;

  private:
    std::unique_ptr<SanitizerReports> reports_;
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    int status_ = -1;
};

// Runs a shell command and returns its standard output.
std::string runCommand(const std::string& command);

} // namespace vx::testing
