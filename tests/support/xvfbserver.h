#pragma once
// A private virtual X server for the duration of a test or benchmark.
#include <string>
#include <sys/types.h>

namespace vx::testing {

class XvfbServer {
  public:
    // Starts Xvfb on the first free display number from 90; check running().
    XvfbServer(int width, int height);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
    bool running() const { return pid_ > 0; }
    // ":N"
    const std::string& display() const { return display_; }

  private:
    void start(int displayNumber, int width, int height);
    pid_t pid_ = -1;
    std::string display_;
};

} // namespace vx::testing
