/*
 * Shows the desktop's file-open dialog. It finds zenity, or else kdialog, on PATH and runs it with
 * posix_spawn, capturing its standard output through a pipe. The printed path is trimmed of line
 * ends. It is accepted only if the dialog exited with status 0 and the path names a regular file.
 * runAndRead does the spawn, read and wait, and findOnPath supplies the full path that posix_spawn
 * needs, since posix_spawn does not search PATH.
 */
#include "engine/platform/filechooser.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vx {

std::string findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // Empty PATH entries are skipped rather than taken as the current directory.
        if (dir.empty()) continue;
        std::string candidate = dir + "/" + program;
        // The first directory, in PATH order, holding an executable of that name wins.
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

namespace {

// Runs argv[0] with its arguments and reads what it prints; its exit status in status.
bool runAndRead(const std::vector<std::string>& args, std::string& output, int& status) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, the write end of the pipe becomes stdout and both original ends are closed, so
    // stdout alone holds the pipe.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end before reading; otherwise read would not see end of file
    // once the child exits.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return false;
    }
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int wstatus = 0;
    if (waitpid(pid, &wstatus, 0) != pid) return false;
    // A child ended by a signal reports status -1.
    status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    return true;
}

} // namespace

FileChoice chooseExistingFile(const std::string& title, const std::string& directory,
                              const std::string& preselected, std::string& chosen) {
    std::vector<std::string> args;
    // Without an existing preselected file, the dialog starts in directory; the trailing slash
    // marks it as a folder.
    std::string start = std::filesystem::exists(preselected) ? preselected : directory + "/";
    if (std::string zenity = findOnPath("zenity"); !zenity.empty()) {
        args = {zenity, "--file-selection", "--title=" + title, "--filename=" + start};
    } else if (std::string kdialog = findOnPath("kdialog"); !kdialog.empty()) {
        args = {kdialog, "--title", title, "--getopenfilename", start};
    } else {
        return FileChoice::unavailable;
    }
    std::string output;
    int status = -1;
    if (!runAndRead(args, output, status)) return FileChoice::unavailable;
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
    std::error_code ec;
    // A dialog closed without a choice exits non-zero. A zero status with empty output, or with
    // output that is not a file, is also treated as cancelled. ec keeps is_regular_file from
    // throwing.
    if (status != 0 || output.empty() || !std::filesystem::is_regular_file(output, ec))
        return FileChoice::cancelled;
    chosen = output;
    return FileChoice::chosen;
}

} // namespace vx
