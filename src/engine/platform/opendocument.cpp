#include "engine/platform/opendocument.h"

#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vx {

bool DocumentOpener::start(const std::string& path) {
    std::error_code ec;
    std::string absolute = std::filesystem::absolute(path, ec).string();
    if (ec)
        return false;
    std::string program = "xdg-open", url = "file://" + absolute;
    std::vector<char*> argv{program.data(), url.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // stdin and stdout go to /dev/null, and stderr is duplicated from the new stdout.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return false;
    pid_ = pid;
    outcome_ = Outcome::running;
    return true;
}

DocumentOpener::Outcome DocumentOpener::poll() {
    if (outcome_ != Outcome::running)
        return outcome_;
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child still runs. Any other result that is not this
    // pid, such as -1, counts as failed.
    pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == 0)
        return outcome_;
    bool opened = done == pid_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome_ = opened ? Outcome::opened : Outcome::failed;
    return outcome_;
}

} // namespace vx
