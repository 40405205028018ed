// vortalix3d-netload: plays many online matches at once against a server on this machine, from
// several processes with many headless players each, and prints what a load run measures: the
// matches held at once, the cuts per second, the time from a cut sent to its result received,
// and every match lost or disagreeing. Loopback addresses only; bounded in matches and time.
//
// Sections: arguments; one worker process; the parent that adds the workers up.
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <poll.h>
#include <queue>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "net/enettransport.h"

namespace {

using namespace vx;
using namespace vx::net;

// --- arguments ---

struct LoadArguments {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;
    int matches = 100;
    int processes = 2;
    int seconds = 30;
    int thinkMs = 500;
    int planets = 20;
    ComputerLevel level = ComputerLevel::normal;
    std::uint32_t seed = 26;
};

constexpr int kMaxLoadMatches = 2000;
constexpr int kMaxLoadSeconds = 600;
constexpr int kMaxProcesses = 16;
// Each process brings in this many new hosts every step of the arrival.
constexpr int kArrivalsPerStep = 10;
constexpr std::int64_t kArrivalStepMs = 20;

bool number(const char* text, int low, int high, int& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < low || v > high)
        return false;
    out = static_cast<int>(v);
    return true;
}

bool parse(int argc, char** argv, LoadArguments& a) {
    for (int k = 1; k < argc; ++k) {
        const std::string option = argv[k];
        if (k + 1 >= argc) {
            std::fprintf(stderr, "vortalix3d-netload: %s needs a value\n", option.c_str());
            return false;
        }
        const char* value = argv[++k];
        int n = 0;
        bool ok = true;
        if (option == "--connect") {
            std::string error;
            ok = parseHostPort(value, a.host, a.port, error);
            // Load goes to this machine only.
            ok = ok && a.host.rfind("127.", 0) == 0;
        } else if (option == "--matches") {
            ok = number(value, 1, kMaxLoadMatches, a.matches);
        } else if (option == "--processes") {
            ok = number(value, 1, kMaxProcesses, a.processes);
        } else if (option == "--seconds") {
            ok = number(value, 1, kMaxLoadSeconds, a.seconds);
        } else if (option == "--think-ms") {
            ok = number(value, 0, 10000, a.thinkMs);
        } else if (option == "--planets") {
            ok = number(value, kMinOnlinePlanets, kMaxOnlinePlanets, a.planets);
        } else if (option == "--level") {
            ok = parseLevel(value, a.level);
        } else if (option == "--seed") {
            ok = number(value, 0, 1 << 30, n);
            a.seed = static_cast<std::uint32_t>(n);
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr,
                         "vortalix3d-netload: bad %s (loopback HOST:PORT, matches 1..2000, "
                         "processes 1..16, seconds 1..600)\n",
                         option.c_str());
            return false;
        }
    }
    if (a.port == 0) {
        std::fprintf(stderr, "vortalix3d-netload: --connect 127.0.0.1:PORT is needed\n");
        return false;
    }
    return true;
}

// --- one worker process ---

// A player of the load: its session, and when its cut was sent.
struct Player final : ClientEvents {
    std::unique_ptr<ClientSession> session;
    bool host = false;
    std::string code;
    std::int64_t sentAtUs = -1;
    std::int64_t cutDueMs = -1;
    bool playing = false;
    // A host whose opponent has been brought in; a player whose ending has been counted.
    bool opponentAdded = false;
    bool counted = false;
    // Its next cut waits in the worker's queue of cuts.
    bool scheduled = false;
    std::vector<std::int64_t>* latencies = nullptr;
    std::int64_t* cuts = nullptr;
    // The players told something since the worker last looked at them: it looks at those
    // alone, so that a pass costs what happened in it rather than the number of players.
    std::vector<Player*>* told = nullptr;
    bool listed = false;

    void touch() {
        if (!listed) {
            listed = true;
            told->push_back(this);
        }
    }
    void hosted(const std::string& c) override {
        code = c;
        touch();
    }
    void started(const std::string&, int, std::uint64_t) override {
        playing = true;
        touch();
    }
    void cutSent(int, int) override { sentAtUs = micros(); }
    void cutMade(int, int seat, int, const std::int32_t*) override {
        if (seat == session->seat() && sentAtUs >= 0) {
            latencies->push_back(micros() - sentAtUs);
            sentAtUs = -1;
            ++*cuts;
        }
        touch();
    }
    void resumed() override { touch(); }
    void over(Ending, const std::int32_t*) override {
        playing = false;
        touch();
    }
    void failed(const std::string&) override {
        playing = false;
        touch();
    }
    static std::int64_t micros() {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

// A pass of the worker's loop that took longer than this is counted: its players' results
// waited in the socket meanwhile, and their times would be the tool's, not the server's.
constexpr std::int64_t kSlowPassUs = 5000;

void runWorker(const LoadArguments& a, int matches, int index, std::int64_t startMs, FILE* out) {
    // Room for the next matches while the connections of finished ones close.
    EnetClientPool pool(static_cast<std::size_t>(matches) * 4 + 8);
    std::mt19937 draw(a.seed + static_cast<std::uint32_t>(index) * 7919u);
    // The players in play; a finished one leaves once the pool has let its connection go.
    std::vector<std::unique_ptr<Player>> players;
    std::vector<Player*> told;
    // The cuts of players who think, by the time they are due.
    using DueCut = std::pair<std::int64_t, Player*>;
    std::priority_queue<DueCut, std::vector<DueCut>, std::greater<>> dueCuts;
    std::vector<std::int64_t> latencies;
    std::int64_t cuts = 0;
    const std::int64_t endMs = startMs + static_cast<std::int64_t>(a.seconds) * 1000;
    auto add = [&](ClientGoal goal, const std::string& code) {
        auto p = std::make_unique<Player>();
        ClientOptions o;
        o.name = "load" + std::to_string(index);
        o.goal = goal;
        o.code = code;
        o.planets = a.planets;
        o.level = a.level;
        o.cutAtOnce = false;
        // Nobody looks at the load's boards.
        o.layOutBoard = false;
        p->host = goal == ClientGoal::host;
        p->latencies = &latencies;
        p->cuts = &cuts;
        p->told = &told;
        p->session = std::make_unique<ClientSession>(o, *p);
        std::string error;
        if (!pool.connect(a.host, a.port, *p->session, error))
            std::fprintf(out, "fail %s\n", error.c_str());
        players.push_back(std::move(p));
    };
    // Players arrive over the first seconds rather than all in one burst of datagrams.
    int toHost = matches;
    std::int64_t nextArrivalMs = startMs;
    int started = 0, finished = 0, failed = 0, disagreed = 0, abandoned = 0;
    std::int64_t lastHeldSecond = -1;
    // How long the loop's passes took: a slow tool would be measured as a slow server.
    std::int64_t passStartUs = Player::micros(), longestPassUs = 0, slowPasses = 0, passes = 0;
    while (Player::micros() / 1000 < endMs) {
        pool.service(2);
        const std::int64_t now = Player::micros() / 1000;
        for (int k = 0; k < kArrivalsPerStep && toHost > 0 && now >= nextArrivalMs; ++k, --toHost)
            add(ClientGoal::host, {});
        if (now >= nextArrivalMs)
            nextArrivalMs = now + kArrivalStepMs;
        std::vector<Player*> look;
        look.swap(told);
        // A finished match is followed by a new one while the run lasts.
        int newHosts = 0;
        for (Player* player : look) {
            Player& p = *player;
            p.listed = false;
            ClientSession& s = *p.session;
            if (p.host && !p.opponentAdded && s.state() == ClientSession::State::waiting) {
                p.opponentAdded = true;
                add(ClientGoal::join, p.code);
                ++started;
            }
            if (s.cutWaiting() && !p.scheduled) {
                p.scheduled = true;
                dueCuts.emplace(now + (a.thinkMs > 0 ? a.thinkMs / 2 +
                                                           static_cast<int>(draw() % a.thinkMs)
                                                     : 0),
                                &p);
            }
            if (!s.done() || p.counted)
                continue;
            p.counted = true;
            if (s.state() == ClientSession::State::failed) {
                ++failed;
                if (s.failureKind() == Failure::diverged)
                    ++disagreed;
                if (failed <= 5)
                    std::fprintf(out, "fail %s\n", s.failure().c_str());
            } else if (s.ending() != Ending::finished) {
                ++abandoned;
            } else if (p.host) {
                ++finished;
            }
            // A host that never got its opponent brought in has no match to replace.
            if (p.host && p.opponentAdded && now + 5000 < endMs)
                ++newHosts;
        }
        while (!dueCuts.empty() && dueCuts.top().first <= now) {
            Player& p = *dueCuts.top().second;
            dueCuts.pop();
            p.scheduled = false;
            // Does nothing when the match ended or paused meanwhile.
            p.session->cutNow();
        }
        for (int k = 0; k < newHosts; ++k)
            add(ClientGoal::host, {});
        const std::int64_t second = (now - startMs) / 1000;
        if (second != lastHeldSecond) {
            lastHeldSecond = second;
            // Players whose match is over and whose connection the pool has let go leave.
            std::erase_if(players, [](const std::unique_ptr<Player>& p) {
                return p->counted && p->session->released && !p->scheduled && !p->listed;
            });
            int held = 0;
            for (const auto& p : players)
                held += p->playing && p->host;
            std::fprintf(out, "held %" PRId64 " %d\n", second, held);
            std::fflush(out);
        }
        const std::int64_t passEndUs = Player::micros();
        const std::int64_t passUs = passEndUs - passStartUs;
        passStartUs = passEndUs;
        ++passes;
        longestPassUs = std::max(longestPassUs, passUs);
        slowPasses += passUs > kSlowPassUs;
    }
    for (std::int64_t us : latencies)
        std::fprintf(out, "lat %" PRId64 "\n", us);
    int unfinished = 0;
    for (const auto& p : players)
        unfinished += p->playing && p->host;
    std::fprintf(out,
                 "end started=%d finished=%d unfinished=%d failed=%d disagreed=%d abandoned=%d "
                 "cuts=%" PRId64 " passes=%" PRId64 " slowpasses=%" PRId64 "\n",
                 started, finished, unfinished, failed, disagreed, abandoned, cuts, passes,
                 slowPasses);
    std::fprintf(out, "longest %" PRId64 "\n", longestPassUs);
    std::fflush(out);
}

// --- the parent that adds the workers up ---

struct Totals {
    std::map<std::int64_t, int> held;
    std::int64_t longestPassUs = 0;
    std::vector<std::int64_t> latencies;
    std::map<std::string, long> counts;
    std::vector<std::string> failures;
};

void readLine(const std::string& line, Totals& t) {
    long long a = 0, b = 0;
    if (std::sscanf(line.c_str(), "held %lld %lld", &a, &b) == 2) {
        t.held[a] += static_cast<int>(b);
    } else if (std::sscanf(line.c_str(), "lat %lld", &a) == 1) {
        t.latencies.push_back(a);
    } else if (std::sscanf(line.c_str(), "longest %lld", &a) == 1) {
        t.longestPassUs = std::max<std::int64_t>(t.longestPassUs, a);
    } else if (line.rfind("end ", 0) == 0) {
        std::size_t at = 4;
        while (at < line.size()) {
            std::size_t eq = line.find('=', at), sp = line.find(' ', at);
            if (eq == std::string::npos)
                break;
            t.counts[line.substr(at, eq - at)] += std::atol(line.c_str() + eq + 1);
            at = sp == std::string::npos ? line.size() : sp + 1;
        }
    } else if (line.rfind("fail ", 0) == 0) {
        t.failures.push_back(line.substr(5));
    }
}

double percentile(std::vector<std::int64_t>& v, double p) {
    if (v.empty())
        return 0;
    std::size_t k = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return static_cast<double>(v[k]) / 1000.0;
}

} // namespace

int main(int argc, char** argv) {
    LoadArguments a;
    if (!parse(argc, argv, a))
        return 2;
    std::signal(SIGPIPE, SIG_IGN);
    const std::int64_t startMs = steadyMilliseconds() + 200;
    std::vector<int> pipes;
    std::vector<pid_t> children;
    for (int k = 0; k < a.processes; ++k) {
        const int share = a.matches / a.processes + (k < a.matches % a.processes ? 1 : 0);
        if (share == 0)
            continue;
        int fds[2];
        if (pipe(fds) != 0)
            return 1;
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            FILE* out = fdopen(fds[1], "w");
            runWorker(a, share, k, startMs, out);
            std::fclose(out);
            _exit(0);
        }
        close(fds[1]);
        pipes.push_back(fds[0]);
        children.push_back(pid);
    }
    Totals t;
    std::vector<std::string> partial(pipes.size());
    std::size_t open = pipes.size();
    while (open > 0) {
        std::vector<pollfd> fds;
        for (int fd : pipes)
            fds.push_back({fd, POLLIN, 0});
        poll(fds.data(), fds.size(), 1000);
        for (std::size_t k = 0; k < fds.size(); ++k) {
            if (pipes[k] < 0 || !(fds[k].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[65536];
            ssize_t n = read(pipes[k], buffer, sizeof buffer);
            if (n <= 0) {
                close(pipes[k]);
                pipes[k] = -1;
                --open;
                continue;
            }
            partial[k].append(buffer, static_cast<std::size_t>(n));
            std::size_t nl;
            while ((nl = partial[k].find('\n')) != std::string::npos) {
                readLine(partial[k].substr(0, nl), t);
                partial[k].erase(0, nl + 1);
            }
        }
    }
    for (pid_t pid : children)
        waitpid(pid, nullptr, 0);
    int peak = 0;
    for (const auto& [second, held] : t.held)
        peak = std::max(peak, held);
    const double p50 = percentile(t.latencies, 0.50);
    const double p99 = percentile(t.latencies, 0.99);
    const double worst =
        t.latencies.empty()
            ? 0
            : static_cast<double>(*std::max_element(t.latencies.begin(), t.latencies.end())) /
                  1000.0;
    std::printf("matches held at once (peak): %d of %d asked, from %d processes\n", peak, a.matches,
                a.processes);
    std::printf("matches started %ld, finished %ld, still playing at the end %ld\n",
                t.counts["started"], t.counts["finished"], t.counts["unfinished"]);
    std::printf("cuts %ld in %d s: %.0f cuts per second\n", t.counts["cuts"], a.seconds,
                static_cast<double>(t.counts["cuts"]) / a.seconds);
    std::printf("cut sent to result received: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", p50, p99,
                worst);
    std::printf("lost or failed sessions %ld, disagreeing boards %ld, matches abandoned %ld\n",
                t.counts["failed"], t.counts["disagreed"], t.counts["abandoned"]);
    std::printf("load tool: %ld of %ld passes of its loops over %.0f ms, the longest %.1f ms\n",
                t.counts["slowpasses"], t.counts["passes"], kSlowPassUs / 1000.0,
                static_cast<double>(t.longestPassUs) / 1000.0);
    for (const auto& f : t.failures)
        std::printf("failure: %s\n", f.c_str());
    const bool lost = t.counts["failed"] > 0 || t.counts["abandoned"] > 0;
    return lost ? 1 : 0;
}
