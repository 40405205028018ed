#pragma once
// Play against a friend on another computer: the menu's "Online" button and its window (Host
// and Join), the match held inside this game when it hosts, the connection to the match when
// it joins, and the state of the connection shown in the scene. A part of the main window.
//
// Whoever hosts holds the match: its MatchServer runs inside the game, and both games, the
// host's too, play through a ClientSession over ENet. The game's own match mirrors the
// session's: every cut, the person's here too, is made when the match's holder reports it, so
// both screens show the same board. Hints and take-backs are off during an online game unless
// both players allowed them (a box of the online window, kept in the settings); then a player
// may take back the own last cut until the other player answers it, through the match's holder.
// Network work never waits on the frames nor the frames on it: a thread of its own services the
// sockets every few milliseconds, so that a slow frame (a board being made, a loaded machine)
// never lets a connection time out; what the session says is handed to the frame loop, which
// shows it at its next frame.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include <optional>
#include <string>

#include "ai/levels.h"
#include "match/matchcontroller.h"
#include "match/startposition.h"
#include "net/clientsession.h"

namespace vx {

class TForm1;
class MenuForm;
class GuiButton;
class GuiCheckBox;
class GuiEdit;
class GuiLabel;
class GuiWindow;

namespace net {
class EnetServerHost;
class EnetClientPool;
class MatchServer;
} // namespace net

// The port a hosted match listens on unless the player types another.
inline constexpr std::uint16_t kDefaultOnlinePort = 47800;

// An online game asked for on the command line (--host, --join, --code, --as).
struct OnlineStart {
    enum class Goal { none, host, join };
    Goal goal = Goal::none;
    // host: the port to listen on (0: any free one).
    std::uint16_t port = kDefaultOnlinePort;
    // join: "HOST:PORT" and the match's code.
    std::string address;
    std::string code;
    // The seat here plays at this computer level instead of the person.
    std::optional<ComputerLevel> level;
};

class OnlinePlay final : public net::ClientEvents {
  public:
    explicit OnlinePlay(TForm1& form);
    ~OnlinePlay() override;
    OnlinePlay(const OnlinePlay&) = delete;
    OnlinePlay& operator=(const OnlinePlay&) = delete;

    // The "Online" button beside the new-game button, the online window, the state line.
    void build(MenuForm& menu);
    // Hosts or joins as the command line asked.
    void start(const OnlineStart& start);
    // Once a frame: the sockets, the rejoin attempts, the texts shown.
    void poll();
    // An online game is on the board: the person's cuts go to the match's holder, hints and
    // take-backs are off.
    bool active() const;
    // The person cuts link `edge`: sent to the match's holder. True when the cut was taken
    // (sent, or refused here because it is not this side's turn).
    bool personCut(int edge);
    // Whether this match allows hints and take-backs (both players allowed them).
    bool assistsAgreed() const { return active() && assists_; }
    // The player's own wish, kept in the settings.
    bool assistsWanted() const { return assistsWanted_; }
    // The person may take back the own last cut now: allowed, and not yet answered.
    bool canTakeBack() const;
    // Asks the match's holder to take the person's last cut back.
    void personTakeBack();
    // A key in the menu view while the online window is open: Escape closes it. True when the
    // window took the key.
    bool windowKey(int key);

  private:
    enum class Phase { idle, connecting, waiting, playing, otherAway, rejoining, otherLeft, over, failed };

    // --- what the session says, on the network's thread: handed on to the frame loop ---
    void hosted(const std::string& code) override;
    void started(const std::string& code, int seat, std::uint64_t token) override;
    void cutMade(int ply, int seat, int edge, const std::int32_t* scores) override;
    void takenBack(int ply, int seat, const std::int32_t* scores) override;
    void paused(int seat, int secondsLeft) override;
    void resumed() override;
    void over(net::Ending ending, const std::int32_t* scores) override;
    void failed(const std::string& why) override;
    // --- the same, carried out in the frame loop ---
    // The match's state as the session had it when it arrived.
    struct StartedMatch {
        std::string code;
        int seat = 0;
        std::uint64_t token = 0;
        int planets = 0;
        int opener = 0;
        bool assists = false;
        StartPosition start;
        std::vector<MatchEvent> events;
    };
    void onStarted(const StartedMatch& m);
    void onCutMade(int ply, int seat, int edge);
    void onTakenBack(int ply, int seat);
    void onFailed(net::Failure kind, const std::string& refusal, const std::string& why);
    // The line shown for what stopped a session, in the player's language.
    std::string failureLine(net::Failure kind, const std::string& refusal, const std::string& why) const;
    void later(std::function<void()> step) { pending_.push_back(std::move(step)); }
    // The network's thread: services the sockets until told to stop.
    void serviceLoop();
    void ensureThread();

    void openWindow();
    void hostClicked();
    void joinClicked();
    bool host(std::uint16_t port);
    bool join(const std::string& address, const std::string& code);
    // Connects a new session to host:port; false, with the line shown, when it cannot start.
    bool connect(net::ClientOptions options);
    void stopAll();
    void tryRejoin();
    // The game's board follows the session's match.
    void followSessionMatch(const StartedMatch& m);
    void saveSeat() const;
    std::optional<std::uint64_t> savedToken(const std::string& address, const std::string& code) const;
    void showError(const std::string& line);
    std::string stateLine() const;
    void report(const std::string& line) const;

    TForm1& form_;
    MenuForm* menu_ = nullptr;
    GuiButton* onlineButton_ = nullptr;
    GuiWindow* window_ = nullptr;
    GuiLabel* portLabel_ = nullptr;
    GuiEdit* portField_ = nullptr;
    GuiButton* hostButton_ = nullptr;
    GuiLabel* addressLabel_ = nullptr;
    GuiEdit* addressField_ = nullptr;
    GuiLabel* codeLabel_ = nullptr;
    GuiEdit* codeField_ = nullptr;
    GuiButton* joinButton_ = nullptr;
    GuiCheckBox* assistsBox_ = nullptr;
    GuiLabel* assistsLabel_ = nullptr;
    GuiLabel* statusLabel_ = nullptr;
    GuiButton* closeButton_ = nullptr;
    // The state line in the scene, over the board.
    GuiLabel* sceneLabel_ = nullptr;

    std::unique_ptr<net::EnetServerHost> serverHost_;
    std::unique_ptr<net::MatchServer> server_;
    std::unique_ptr<net::EnetClientPool> pool_;
    std::unique_ptr<net::ClientSession> session_;

    Phase phase_ = Phase::idle;
    std::string error_;
    std::optional<ComputerLevel> level_;
    // Where the match is held ("HOST:PORT") and its code, the seat here and its token.
    std::string target_;
    std::string code_;
    std::string shownAddress_;
    std::uint16_t port_ = 0;
    int seat_ = -1;
    std::uint64_t token_ = 0;
    bool assistsWanted_ = false;
    // The wish this match was hosted or joined with.
    bool assistsAsked_ = false;
    // Both players allowed hints and take-backs in this match.
    bool assists_ = false;
    // Until when the line tells that the other player took a cut back.
    double tookBackUntil_ = 0;
    // When the countdown shown ends, and when the next rejoin attempt goes.
    double deadline_ = 0;
    double nextTry_ = 0;
    bool holdingSaves_ = false;

    // Guards the sockets, the server, the session and pending_ between the two threads.
    std::mutex net_;
    std::vector<std::function<void()>> pending_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
};

} // namespace vx
