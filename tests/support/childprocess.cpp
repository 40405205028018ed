/*
 * Starts a program in a forked child whose standard output goes into a pipe, reads that pipe line
 * by line against deadlines, and reaps the child with waitpid. When pipe or fork fails, the
 * constructor leaves pid_ and out_ at -1, so started() is the check before use. readLine keeps
 * unread bytes in buffer_ between calls. running() records the exit status the first time waitpid
 * reports the end, and wait, terminate and killNow all go through it. The destructor stops the
 * child, then turns any sanitizer report into a test failure.
 */
#include "childprocess.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace vx::testing {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& environment) {
    // The game's leaks are checked in-process, so its runs leave the exit check off.
    reports_ = std::make_unique<SanitizerReports>(false);
    int fds[2];
    if (pipe(fds) != 0)
        return;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        // The sanitizer entries go in first, so a caller's entry with the same name, put later,
        // replaces them.
        for (const auto& e : reports_->environment())
            putenv(const_cast<char*>(e.c_str()));
        for (const auto& e : environment)
            putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // execv uses the path as given, with no PATH search; if it fails, _exit(127) ends the
        // child without running the parent's exit handlers.
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // The parent closes its write end so that read sees end of file once the child closes its own.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return;
    }
    pid_ = pid;
    out_ = fds[0];
}

ChildProcess::~ChildProcess() {
    terminate();
    if (out_ >= 0)
        close(out_);
    // Read after terminate, so reports written while the child shuts down are included.
    std::string report = sanitizerReport();
    if (!report.empty())
        ADD_FAILURE() << "the sanitizer reported in the child process:\n" << report;
}

std::string ChildProcess::sanitizerReport() const { return reports_->text(); }

bool ChildProcess::readLine(std::string& line, double timeoutSeconds) {
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(timeoutSeconds));
    while (true) {
        // Buffered complete lines are handed out before the pipe is read again, so one read that
        // brought several lines serves several calls.
        auto nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return true;
        }
        // After end of file only buffered complete lines remain; a trailing piece without a
        // newline is never returned.
        if (out_ < 0)
            return false;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now())
                        .count();
        // The time left is rounded down to milliseconds, so less than one millisecond counts as
        // expired.
        if (left <= 0)
            return false;
        pollfd p{out_, POLLIN, 0};
        // A poll timeout or interruption loops back, and the time left is recomputed.
        if (poll(&p, 1, static_cast<int>(left)) <= 0)
            continue;
        char chunk[4096];
        ssize_t n = read(out_, chunk, sizeof chunk);
        // End of file or a read error closes the pipe; the loop then returns buffered lines or
        // false.
        if (n <= 0) {
            close(out_);
            out_ = -1;
            continue;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

bool ChildProcess::running() {
    if (pid_ <= 0)
        return false;
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        // A child ended by a signal gets 128 plus the signal number, as a shell reports it:
        // SIGKILL (9) gives 137.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        pid_ = -1;
        return false;
    }
    return true;
}

int ChildProcess::wait(double timeoutSeconds) {
    auto end = std::chrono::steady_clock::now() +
               std::chrono::milliseconds(static_cast<long>(timeoutSeconds * 1000));
    while (running()) {
        if (std::chrono::steady_clock::now() > end)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
}

void ChildProcess::terminate() {
    if (!running())
        return;
    kill(pid_, SIGTERM);
    // A loaded machine may take a while to close the window and the sound device.
    if (wait(60) < 0 && pid_ > 0) {
        kill(pid_, SIGKILL);
        wait(5);
    }
}

void ChildProcess::killNow() {
    if (!running())
        return;
    kill(pid_, SIGKILL);
    wait(30);
}

std::string runCommand(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    std::size_t n;
    // Reads to end of file. A popen failure also returns an empty string, and the command's exit
    // status is dropped.
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    pclose(p);
    return out;
}

} // namespace vx::testing
