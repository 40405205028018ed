#include "xvfbserver.h"

#include <csignal>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vx::testing {

namespace {

bool exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

} // namespace

XvfbServer::XvfbServer(int width, int height) {
    // Another test may take the same free number at the same moment: then try the next one.
    int n = 90;
    for (int attempt = 0; attempt < 20 && pid_ <= 0; ++attempt, ++n) {
        while (n < 400 && (exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
                           exists("/tmp/.X" + std::to_string(n) + "-lock")))
            ++n;
        start(n, width, height);
    }
}

void XvfbServer::start(int n, int width, int height) {
    display_ = ":" + std::to_string(n);
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    pid_t pid = fork();
    if (pid == 0) {
        // Quiet: the server's chatter is not the test's output.
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execlp("Xvfb", "Xvfb", display_.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        return;
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    for (int i = 0; i < 100; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return;
        if (exists(socket)) {
            pid_ = pid;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

XvfbServer::~XvfbServer() {
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

} // namespace vx::testing
