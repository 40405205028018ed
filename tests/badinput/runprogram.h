#pragma once
// A program run to its end by a test, its standard streams kept in files, with a deadline: a
// program still running then is killed and reported as hung, never waited for without end.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "sanitizerreports.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vx::badinput {

namespace fs = std::filesystem;

struct ProgramRun {
    // Exit status, 128 + signal for a program killed by a signal, -1 when it could not start.
    int status = -1;
    bool hung = false;
    std::string out, err;
};

struct ProgramSpec {
    std::vector<std::string> args;
    // Extra "NAME=value" entries; a name given here replaces the inherited one.
    std::vector<std::string> environment;
    std::string input = "/dev/null";
    // Empty: a file in scratch is used and read back.
    std::string output;
    fs::path scratch = fs::temp_directory_path();
    double deadlineSeconds = 120;
    // Runs of the game turn the leak check off, as the end-to-end tests do: its leaks are checked
    // in-process by the tests that build the whole main window.
    bool checkLeaks = true;
};

inline std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l))
        out.push_back(l);
    return out;
}

inline ProgramRun runProgram(const ProgramSpec& job) {
    ProgramRun run;
    std::string tag = std::to_string(::getpid()) + "_" +
                      std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    fs::path outFile = job.scratch / ("vx_out_" + tag);
    fs::path errFile = job.scratch / ("vx_err_" + tag);
    std::string output = job.output.empty() ? outFile.string() : job.output;

    // A sanitized program reports into files of its own, so that a report fails the test even
    // when its exit status and messages are what the case expects.
    vx::testing::SanitizerReports reports(job.checkLeaks);
    std::vector<std::string> mine = reports.environment();
    mine.insert(mine.end(), job.environment.begin(), job.environment.end());

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& m : mine)
            replaced = replaced || m.substr(0, m.find('=')) == name;
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), mine.begin(), mine.end());
    std::vector<char*> argv, envp;
    for (const auto& a : job.args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, job.input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (pid < 0)
        return run;

    auto end = std::chrono::steady_clock::now() +
               std::chrono::milliseconds(static_cast<long>(job.deadlineSeconds * 1000));
    int status = 0;
    for (;;) {
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (std::chrono::steady_clock::now() > end) {
            run.hung = true;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (job.output.empty())
        run.out = slurp(outFile);
    run.err = slurp(errFile);
    std::error_code ignored;
    fs::remove(outFile, ignored);
    fs::remove(errFile, ignored);
    std::string report = reports.text();
    if (!report.empty())
        ADD_FAILURE() << "the sanitizer reported in " << job.args.front() << ":\n"
                      << report.substr(0, 4000);
    return run;
}

// True when every byte is printable ASCII: a message never carries raw binary bytes.
inline bool printableLine(const std::string& line) {
    for (char c : line)
        if (c < 0x20 || c >= 0x7f)
            return false;
    return true;
}

} // namespace vx::badinput
