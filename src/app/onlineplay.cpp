/*
 * Links the game to an online match: it adds the online button and a modal window to the menu,
 * then either hosts a match server on a local port and joins it as a client, or joins someone
 * else's. A background thread, started by ensureThread, services the sockets under the mutex net_.
 * The session's callbacks run during that servicing, so they copy what they need and hand their
 * work to later; poll runs those queued steps on the main thread each frame and refreshes the
 * window and the in-game line. phase_ records where the connection stands, and the seat's token is
 * kept in a file so a game closed mid-match can take its seat back.
 */
#include "app/onlineplay.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <array>
#include <chrono>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/mainform.h"
#include "engine/gui/button.h"
#include "engine/gui/checkbox.h"
#include "engine/gui/edit.h"
#include "engine/gui/label.h"
#include "engine/gui/window.h"
#include "engine/platform/event.h"
#include "match/startposition.h"
#include "menu/framesizes.h"
#include "menu/languages.h"
#include "menu/menuform.h"
#include "menu/textid.h"
#include "net/enettransport.h"
#include "net/matchserver.h"

namespace vx {

namespace {

// A dropped player has this long to come back, as the match's holder counts it.
constexpr double kRejoinSeconds = 60;
// Between two attempts to reach the match again.
constexpr double kRejoinRetrySeconds = 1.5;
// Between two services of the sockets on the network's thread.
constexpr auto kServiceInterval = std::chrono::milliseconds(4);
// The file in the data folder that keeps the seat of the online game, for a rejoin after the
// game was closed or killed.
constexpr const char* kSeatFile = "online-seat.txt";

// Puts each {name} of the line's template in its place.
std::string fill(std::string text, const std::string& name, const std::string& value) {
    const std::string key = "{" + name + "}";
    // The search resumes after the inserted value, so a value that itself holds the key is not
    // replaced again. For example, fill("{a} and {a}", "a", "x") replaces at 0, searches again
    // from 1, finds the key at 6 and gives "x and x".
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// The first IPv4 address of this computer that is not the loopback, for the friend to type;
// the loopback when there is none.
std::string localAddress() {
    // Also returned unchanged when getifaddrs fails; in that case there is no list to free.
    std::string found = "127.0.0.1";
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return found;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET)
            continue;
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        if ((ntohl(in->sin_addr.s_addr) >> 24) == 127)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        // The first usable address in the list's order wins, even when the machine has several.
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) {
            found = text;
            break;
        }
    }
    // Reached whether or not an address was found, so the list is freed in both cases.
    freeifaddrs(list);
    return found;
}

// Accepts only a whole decimal number from 1 to 65535 and leaves port untouched otherwise: "8080x"
// fails because end stops at 'x', and "0", "70000" and "" all fail.
bool readPort(const std::string& text, std::uint16_t& port) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 1 ||
        value > 65535)
        return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

GuiLabel& label(GuiControl& parent, const char* name, GuiRect rect) {
    GuiLabel& l = parent.add<GuiLabel>(name);
    l.rect = rect;
    return l;
}

// Like the other helpers it adds a named child with its rect, and it also gives the button the
// menu's click sounds.
GuiButton& button(MenuForm& menu, GuiControl& parent, const char* name, GuiRect rect) {
    GuiButton& b = parent.add<GuiButton>(name);
    b.rect = rect;
    menu.attachButtonSounds(b);
    return b;
}

GuiEdit& field(GuiControl& parent, const char* name, GuiRect rect) {
    GuiEdit& e = parent.add<GuiEdit>(name);
    e.rect = rect;
    return e;
}

} // namespace

// Only stores the form; no thread, host or session exists until the first host or join.
OnlinePlay::OnlinePlay(TForm1& form) : form_(form) {}

OnlinePlay::~OnlinePlay() {
    // Set before the join so the service loop ends after its current pass. stopAll comes after the
    // join, so the thread can no longer touch pool_ or server_ while they are freed.
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
    stopAll();
}

void OnlinePlay::ensureThread() {
    // One thread serves every later host and join, because it stays joinable until the destructor
    // joins it.
    if (!thread_.joinable())
        thread_ = std::thread([this] { serviceLoop(); });
}

// Each pass services the server (when hosting) and then the client pool without waiting, all under
// net_. It sleeps outside the lock so the main thread can take net_ between passes.
void OnlinePlay::serviceLoop() {
    while (!stopping_) {
        {
            std::lock_guard<std::mutex> lock(net_);
            if (serverHost_ && server_)
                serverHost_->service(*server_, 0);
            if (pool_)
                pool_->service(0);
        }
        std::this_thread::sleep_for(kServiceInterval);
    }
}

// --- the menu's button and the window ---

void OnlinePlay::build(MenuForm& menu) {
    menu_ = &menu;
    // The new-game button gives the right of its place to the online one.
    GuiButton& newGame = *menu.newGameButton;
    // The original rect is kept so the online button can take the right part of it: with a place
    // 300 wide, the new-game button keeps 140 and the online one starts 148 in, 152 wide, leaving
    // an 8-pixel gap.
    const GuiRect place = newGame.rect;
    newGame.rect.width = 140;
    GuiButton& online = button(menu, *menu.gamePanel, "onlineButton",
                               GuiRect{place.left + 148, place.top, place.width - 148, place.height});
    online.font = Font{"DejaVu Sans Condensed", true, 12};
    online.onClick = [this](GuiButton&) { openWindow(); };
    onlineButton_ = &online;

    // The window over the middle of the menu, its controls placed from its corner.
    const float x = menu.menuWindow->left() + 110, y = menu.menuWindow->top() + 150;
    // The window's controls are placed in the same coordinates as the window, offset from its x
    // and y, not relative to it.
    GuiWindow& w = menu.menuWindow->add<GuiWindow>("onlineWindow");
    w.rect = GuiRect{x, y, 580, 280};
    // Modal while shown, and hidden until openWindow.
    w.modal = true;
    w.visible = false;
    window_ = &w;
    portLabel_ = &label(w, "onlinePortLabel", GuiRect{x + 20, y + 50, 110, 30});
    portField_ = &field(w, "onlinePortField", GuiRect{x + 140, y + 48, 90, 30});
    portField_->caption = std::to_string(kDefaultOnlinePort);
    hostButton_ = &button(menu, w, "onlineHostButton", GuiRect{x + 390, y + 46, 170, 34});
    hostButton_->onClick = [this](GuiButton&) { hostClicked(); };
    addressLabel_ = &label(w, "onlineAddressLabel", GuiRect{x + 20, y + 110, 110, 30});
    addressField_ = &field(w, "onlineAddressField", GuiRect{x + 140, y + 108, 240, 30});
    addressField_->caption = "127.0.0.1:" + std::to_string(kDefaultOnlinePort);
    codeLabel_ = &label(w, "onlineCodeLabel", GuiRect{x + 20, y + 150, 110, 30});
    codeField_ = &field(w, "onlineCodeField", GuiRect{x + 140, y + 148, 140, 30});
    joinButton_ = &button(menu, w, "onlineJoinButton", GuiRect{x + 390, y + 146, 170, 34});
    joinButton_->onClick = [this](GuiButton&) { joinClicked(); };
    statusLabel_ = &label(w, "onlineStatusLabel", GuiRect{x + 20, y + 195, 540, 24});
    GuiCheckBox& assists = w.add<GuiCheckBox>("onlineAssistsBox");
    assists.rect = GuiRect{x + 20, y + 243, 15, 15};
    // Starts from the saved settings. The box writes assistsWanted_ when toggled, and poll sets
    // the box from it every frame.
    assistsWanted_ = menu.settings().onlineAssists;
    assists.setChecked(assistsWanted_);
    assists.onChange = [this](GuiCheckBox& box) { assistsWanted_ = box.checked(); };
    assistsBox_ = &assists;
    assistsLabel_ = &label(w, "onlineAssistsLabel", GuiRect{x + 42, y + 240, 360, 20});
    assistsLabel_->font = Font{"DejaVu Sans Condensed", false, 12};
    statusLabel_->font = Font{"DejaVu Sans Condensed", true, 13};
    closeButton_ = &button(menu, w, "onlineCloseButton", GuiRect{x + 410, y + 232, 150, 34});
    // Only hides the window; a connection or hosted match goes on.
    closeButton_->onClick = [this](GuiButton&) { window_->visible = false; };

    // Added to the world's controls rather than the menu window, so it can show over the game
    // view. poll resets its width to the frame's width every frame.
    GuiLabel& scene = form_.world.controls().add<GuiLabel>("onlineStateLabel");
    scene.rect = GuiRect{0, static_cast<float>(kTopStripHeight) + 6, 800, 24};
    scene.centred = true;
    scene.visible = false;
    sceneLabel_ = &scene;
    // Fills every caption in the current language at once instead of waiting for the next frame.
    poll();
}

void OnlinePlay::openWindow() {
    window_->visible = true;
    // Focus goes to the host button when nothing is under way, otherwise to the close button.
    menu_->controls.setFocus(phase_ == Phase::idle ? static_cast<GuiControl*>(hostButton_)
                                                   : closeButton_);
    report("online window open");
}

// Returns true only when Escape hid a shown window, so every other key, and Escape with the window
// hidden, goes on to other handlers.
bool OnlinePlay::windowKey(int key) {
    if (!window_ || !window_->shown())
        return false;
    if (key != keys::Escape)
        return false;
    window_->visible = false;
    return true;
}

void OnlinePlay::hostClicked() {
    std::uint16_t port = 0;
    if (!readPort(portField_->caption, port)) {
        // showError only sets the failed phase and its line; a connection already open is not
        // stopped.
        showError(textOr(TextId::onlineBadPort, "The port must be a number from 1 to 65535"));
        return;
    }
    // A game started from the window is the person's, so a computer level given at start no longer
    // applies; connect then names the player "player".
    level_.reset();
    host(port);
}

void OnlinePlay::joinClicked() {
    level_.reset();
    join(addressField_->caption, codeField_->caption);
}

void OnlinePlay::start(const OnlineStart& start) {
    // The level is kept even when no online goal was given.
    level_ = start.level;
    if (start.goal == OnlineStart::Goal::none)
        return;
    // The window shows what happens until the match begins: the address and code to tell,
    // the connection, or what went wrong.
    openWindow();
    if (start.goal == OnlineStart::Goal::host) {
        portField_->caption = std::to_string(start.port);
        host(start.port);
    } else {
        addressField_->caption = start.address;
        codeField_->caption = start.code;
        join(start.address, start.code);
    }
}

// --- hosting and joining ---

bool OnlinePlay::host(std::uint16_t port) {
    // Any earlier server, client and queued steps go first, so a host never runs beside an old
    // session.
    stopAll();
    ensureThread();
    // Held while the host and server are built so the service thread never sees one without the
    // other. It is released before connect, which takes net_ itself and would block on this
    // non-recursive mutex otherwise.
    std::unique_lock<std::mutex> lock(net_);
    std::string error;
    // Two players and a spare for a rejoin that comes before the old connection is seen gone.
    serverHost_ = net::EnetServerHost::open("0.0.0.0", port, 4, error);
    if (!serverHost_) {
        // With port 80 this reads "Port 80 cannot be opened: " followed by the host's error text.
        showError(fill(fill(textOr(TextId::onlinePortBusy, "Port {port} cannot be opened: {reason}"),
                            "port", std::to_string(port)),
                       "reason", error));
        return false;
    }
    net::ServerOptions options;
    // This game holds its own match and no other.
    options.maxMatches = 1;
    // --seed gives the same boards here as in a game at this computer.
    if (form_.options().seed)
        options.seed = *form_.options().seed;
    const bool logging = form_.options().report;
    server_ = std::make_unique<net::MatchServer>(*serverHost_, options, [logging](const std::string& line) {
        if (logging)
            std::fprintf(stderr, "host: %s\n", line.c_str());
    });
    // Taken from the opened host rather than the request and written back to the field.
    port_ = serverHost_->port();
    portField_->caption = std::to_string(port_);
    shownAddress_ = localAddress();
    // shownAddress_ is what the friend types; the host's own client reaches its server through the
    // loopback.
    target_ = "127.0.0.1:" + std::to_string(port_);
    net::ClientOptions client;
    client.goal = net::ClientGoal::host;
    int planets = form_.menuBridge.menu().matchSetup().planetCount;
    if (form_.options().planets > 0)
        planets = form_.options().planets;
    // The menu's planet count, replaced by a positive command-line count, then clamped to the
    // online limits.
    client.planets = std::clamp(planets, net::kMinOnlinePlanets, net::kMaxOnlinePlanets);
    lock.unlock();
    return connect(client);
}

bool OnlinePlay::join(const std::string& address, const std::string& code) {
    stopAll();
    ensureThread();
    std::string host, error;
    std::uint16_t port = 0;
    // Parsed here only to refuse a bad address before anything starts; connect parses target_
    // again.
    if (!net::parseHostPort(address, host, port, error)) {
        showError(textOr(TextId::onlineBadAddress, "Type the address as host:port"));
        return false;
    }
    // Without a code, the one match that waits there is joined: a friend's game holds one.
    if (!code.empty() && !net::validCode(code)) {
        showError(textOr(TextId::onlineNeedCode, "Type the match code the host shows"));
        return false;
    }
    target_ = address;
    code_ = code;
    net::ClientOptions client;
    client.code = code;
    client.goal = net::ClientGoal::join;
    // The seat of a game closed or killed during this match is taken back.
    if (std::optional<std::uint64_t> token = savedToken(address, code)) {
        client.goal = net::ClientGoal::rejoin;
        client.token = *token;
    }
    return connect(client);
}

bool OnlinePlay::connect(net::ClientOptions options) {
    std::string host, error;
    std::uint16_t port = 0;
    if (!net::parseHostPort(target_, host, port, error)) {
        showError(textOr(TextId::onlineBadAddress, "Type the address as host:port"));
        return false;
    }
    // With a computer level the session plays for this seat, names itself "computer" and cuts at
    // once.
    options.name = level_ ? "computer" : "player";
    options.cutAtOnce = level_.has_value();
    options.assists = assistsWanted_;
    if (options.goal != net::ClientGoal::rejoin)
        assistsAsked_ = assistsWanted_;
    if (level_)
        options.level = *level_;
    std::lock_guard<std::mutex> lock(net_);
    // The old connection goes before its session.
    pool_.reset();
    session_ = std::make_unique<net::ClientSession>(options, *this);
    pool_ = std::make_unique<net::EnetClientPool>(1);
    // On failure both the pool and the session are dropped, and the host's error is added in
    // parentheses when it has text.
    if (!pool_->ok() || !pool_->connect(host, port, *session_, error)) {
        pool_.reset();
        session_.reset();
        showError(fill(textOr(TextId::onlineUnreachable, "Nobody answers at {address}"), "address",
                       target_) +
                  (error.empty() ? "" : " (" + error + ")"));
        return false;
    }
    error_.clear();
    // A rejoin attempt keeps the rejoining phase so poll goes on counting against the same
    // deadline.
    if (phase_ != Phase::rejoining)
        phase_ = Phase::connecting;
    report("online connecting " + target_);
    return true;
}

void OnlinePlay::stopAll() {
    std::lock_guard<std::mutex> lock(net_);
    // Steps queued by the old session are dropped so they cannot act on the state being reset.
    pending_.clear();
    pool_.reset();
    session_.reset();
    // The match server is told to shut down and its connections are closed before the host that
    // carries them is freed.
    if (server_ && serverHost_) {
        server_->shutdown();
        serverHost_->closeAll(*server_, 100);
    }
    server_.reset();
    serverHost_.reset();
    // deadline_, nextTry_, target_, assistsAsked_ and holdingSaves_ are left as they are; poll
    // gives the saves back on its own.
    phase_ = Phase::idle;
    error_.clear();
    seat_ = -1;
    token_ = 0;
    assists_ = false;
    tookBackUntil_ = 0;
    code_.clear();
}

void OnlinePlay::showError(const std::string& line) {
    // The connection is not closed here; the window just shows the line in the error colour.
    phase_ = Phase::failed;
    error_ = line;
    report("online error: " + line);
}

// --- what the session says ---

void OnlinePlay::hosted(const std::string& code) {
    // Runs on the main thread; the host's code appears in the code field for the player to read
    // out.
    later([this, code] {
    code_ = code;
    phase_ = Phase::waiting;
    if (codeField_)
        codeField_->caption = code;
    report("online hosting " + shownAddress_ + " " + std::to_string(port_) + " " + code);
    });
}

void OnlinePlay::started(const std::string& code, int seat, std::uint64_t token) {
    // Read now, while the network thread holds the session, and copied into a StartedMatch so the
    // queued step works on a snapshot.
    const MatchController& theirs = session_->match();
    StartedMatch m;
    m.code = code;
    m.seat = seat;
    m.token = token;
    m.planets = theirs.setup().planetCount;
    m.opener = theirs.openerOfGame();
    m.assists = session_->assists();
    m.start = theirs.startPosition();
    m.events = theirs.events();
    later([this, m] { onStarted(m); });
}

void OnlinePlay::onStarted(const StartedMatch& m) {
    const std::string& code = m.code;
    const int seat = m.seat;
    code_ = code;
    seat_ = seat;
    token_ = m.token;
    assists_ = m.assists;
    phase_ = Phase::playing;
    // The seat is written before the board is rebuilt; saveSeat does nothing on the hosting side.
    saveSeat();
    report("online match " + code + " seat " + std::to_string(seat + 1));
    report(assists_ ? "online hints and take-backs on" : "online hints and take-backs off");
    followSessionMatch(m);
    if (window_)
        window_->visible = false;
    form_.setView(true);
}

void OnlinePlay::followSessionMatch(const StartedMatch& m) {
    MatchController& ours = form_.match;
    std::vector<CutRecord> want;
    for (const MatchEvent& e : m.events)
        if (e.kind == MatchEventKind::cut)
            want.push_back(CutRecord{e.link, e.seat});
    // Back in the same game after a dropped connection: only the cuts missed are made.
    const std::vector<CutRecord>& have = ours.cutHistory();
    // The board here must be the same start, planet count and an unchanged prefix of the match's
    // cuts. For example, 5 matching cuts out of 7 means only cuts 5 and 6 are replayed, each with
    // its index as ply.
    bool sameGame = ours.board() && ours.gameInProgress() && ours.startPosition() == m.start &&
                    ours.setup().planetCount == m.planets && have.size() <= want.size();
    for (std::size_t k = 0; sameGame && k < have.size(); ++k)
        sameGame = have[k].number == want[k].number && have[k].seat == want[k].seat;
    if (sameGame) {
        for (std::size_t k = have.size(); k < want.size(); ++k)
            onCutMade(static_cast<int>(k), want[k].seat, want[k].number);
        return;
    }
    MatchSetup setup;
    setup.planetCount = m.planets;
    // The seat here is the person's, or the session's own when it plays at a computer level.
    const SeatKind here = level_ ? SeatKind::remote : SeatKind::person;
    for (int s = 0; s < 2; ++s)
        setup.seats[static_cast<std::size_t>(s)].kind = s == seat_ ? here : SeatKind::remote;
    // The game is kept when it ends, not saved move by move to be continued alone.
    form_.keeper.holdSaves(true);
    holdingSaves_ = true;
    // The game is rebuilt from the start position and replays the match's events; a match already
    // finished is reported as ended at once.
    ours.resumeGame(setup, m.opener, boardFrom(m.start), m.events);
    if (!ours.gameInProgress())
        form_.reporter.gameEnded();
}

void OnlinePlay::cutMade(int ply, int seat, int edge, const std::int32_t*) {
    // The last argument is not used; only the ply, seat and edge are queued.
    later([this, ply, seat, edge] { onCutMade(ply, seat, edge); });
}

void OnlinePlay::onCutMade(int ply, int seat, int edge) {
    MatchController& ours = form_.match;
    // The ply must be the next cut here, so a repeated or out-of-order cut is ignored: with 4 cuts
    // made, ply 4 is played and ply 3 is dropped.
    if (static_cast<std::size_t>(ply) != ours.cutHistory().size())
        return;
    if (ours.cut(seat, edge) != CutRefusal::none) {
        report("online cut " + std::to_string(edge) + " does not fit the board here");
        return;
    }
    form_.reporter.reportCut(edge, seat);
    if (!ours.gameInProgress())
        form_.reporter.gameEnded();
}

void OnlinePlay::takenBack(int ply, int seat, const std::int32_t*) {
    later([this, ply, seat] { onTakenBack(ply, seat); });
}

void OnlinePlay::onTakenBack(int ply, int seat) {
    MatchController& ours = form_.match;
    // A copy, not a reference: takeBack shortens the history, and the copy before it is what
    // cutsTakenBack receives.
    const std::vector<CutRecord> history = ours.cutHistory();
    // Only the last cut, made by the stated seat, can be taken back: with ply 6 the history must
    // hold exactly 7 cuts.
    if (history.size() != static_cast<std::size_t>(ply) + 1 || history.back().seat != seat ||
        !ours.takeBack()) {
        report("online take-back of cut " + std::to_string(ply + 1) + " does not fit the board here");
        return;
    }
    report("online cut " + std::to_string(ply + 1) + " taken back by player " +
           std::to_string(seat + 1));
    // The board changed under the player's eyes: the line says why, for a few seconds.
    tookBackUntil_ = seat == seat_ ? 0 : form_.now() + 4;
    form_.cutsTakenBack(history);
}

bool OnlinePlay::canTakeBack() const {
    if (!assistsAgreed() || phase_ != Phase::playing)
        return false;
    const std::vector<CutRecord>& cuts = form_.match.cutHistory();
    // Only this player's own last cut, in a game still going, with hints and take-backs agreed.
    return form_.match.gameInProgress() && !cuts.empty() && cuts.back().seat == seat_;
}

void OnlinePlay::personTakeBack() {
    if (!canTakeBack())
        return;
    bool sent = false;
    {
        std::lock_guard<std::mutex> lock(net_);
        // Only the request is sent; the board changes when the session reports takenBack.
        sent = session_ && session_->takeBack();
    }
    report(sent ? "online take-back sent" : "online take-back not sent");
}

void OnlinePlay::paused(int seat, int secondsLeft) {
    later([this, seat, secondsLeft] {
    // A pause about this player's own seat is ignored; the countdown shown is the other player's.
    if (seat == seat_)
        return;
    phase_ = Phase::otherAway;
    deadline_ = form_.now() + secondsLeft;
    report("online paused: player " + std::to_string(seat + 1) + " away, " +
           std::to_string(secondsLeft) + " s to rejoin");
    });
}

void OnlinePlay::resumed() {
    later([this] {
        phase_ = Phase::playing;
        report("online resumed");
    });
}

void OnlinePlay::over(net::Ending ending, const std::int32_t* given) {
    // The two scores are copied into the array so the queued step does not keep the pointer.
    const std::array<std::int32_t, 2> scores{given[0], given[1]};
    later([this, ending, scores] {
    phase_ = ending == net::Ending::finished ? Phase::over : Phase::otherLeft;
    std::error_code ec;
    // A finished or abandoned match leaves no seat to take back, so the seat file goes.
    if (form_.options().dataFolder.size())
        std::filesystem::remove(std::filesystem::path(form_.options().dataFolder) / kSeatFile, ec);
    report(std::string("online over: ") +
           (ending == net::Ending::finished ? "finished" : "the other player left") + " " +
           std::to_string(scores[0]) + "-" + std::to_string(scores[1]));
    });
}

void OnlinePlay::failed(const std::string& why) {
    // The session tells while the network's thread holds it.
    const net::Failure kind = session_ ? session_->failureKind() : net::Failure::lost;
    const std::string refusal = session_ ? session_->refusal() : std::string();
    later([this, kind, refusal, why] { onFailed(kind, refusal, why); });
}

std::string OnlinePlay::failureLine(net::Failure kind, const std::string& refusal,
                                    const std::string& why) const {
    using net::CloseReason;
    using net::Failure;
    struct Wording {
        TextId id;
        const char* english;
    };
    // Fills {a} and {b} of a wording. For example, a version mismatch with a "3" and b "4" gives
    // "Refused: the server speaks version 3, this game version 4".
    const auto reason = [](Wording w, const std::string& a = {}, const std::string& b = {}) {
        return fill(fill(textOr(w.id, w.english), "a", a), "b", b);
    };
    switch (kind) {
    case Failure::unreachable:
        return fill(textOr(TextId::onlineUnreachable, "Nobody answers at {address}"), "address", target_);
    case Failure::noOpenMatch:
        return fill(textOr(TextId::onlineNoOpenMatch, "No match waits at {address}"), "address", target_);
    case Failure::severalOpenMatches:
        return fill(textOr(TextId::onlineSeveralMatches,
                           "Several matches wait at {address}: type the code of yours"),
                    "address", target_);
    case Failure::refused: {
        // The server's reason, read back from its English line.
        static const std::map<CloseReason, Wording> refusals = {
            {CloseReason::tooFast, {TextId::onlineWhyTooFast, "messages sent too fast"}},
            {CloseReason::noGreeting, {TextId::onlineWhyNoGreeting, "no greeting within {a} s"}},
            {CloseReason::badMessage,
             {TextId::onlineWhyBadMessage, "a message that could not be read ({a})"}},
            {CloseReason::serverFault, {TextId::onlineWhyServerFault, "the server failed on a message"}},
            {CloseReason::unexpected, {TextId::onlineWhyUnexpected, "a message out of place ({a})"}},
            {CloseReason::versionMismatch,
             {TextId::onlineWhyVersion, "the server speaks version {a}, this game version {b}"}},
            {CloseReason::serverFull,
             {TextId::onlineWhyFull, "the server holds as many matches as it may"}},
            {CloseReason::noOpenMatch, {TextId::onlineWhyNoOpenMatch, "no match waits with the code {a}"}},
            {CloseReason::noMatchUnderWay,
             {TextId::onlineWhyNoMatchUnderWay, "no match is under way with the code {a}"}},
            {CloseReason::noRejoin, {TextId::onlineWhyNoRejoin2, "no seat to take back in that match"}},
            {CloseReason::replaced,
             {TextId::onlineWhyReplaced, "the same player came back on another connection"}},
            {CloseReason::tooManyRefusedCuts, {TextId::onlineWhyTooManyRefused, "too many refused cuts"}},
        };
        const net::ReadReason r = net::readCloseReason(refusal);
        const auto known = refusals.find(r.reason);
        return fill(textOr(TextId::onlineRefused, "Refused: {reason}"), "reason",
                    known == refusals.end() ? refusal : reason(known->second, r.a, r.b));
    }
    default:
        break;
    }
    // What stopped the session here, the English detail kept where it names a message.
    static const std::map<Failure, Wording> losses = {
        {Failure::shuttingDown, {TextId::onlineWhyShutdown, "the server is shutting down"}},
        {Failure::badMessage, {TextId::onlineWhyBadMessage, "a message that could not be read ({a})"}},
        {Failure::diverged, {TextId::onlineWhyDiverged, "the board here differs from the match's"}},
        {Failure::cutRefused, {TextId::onlineWhyCutRefused, "a cut was refused"}},
        {Failure::unexpected, {TextId::onlineWhyUnexpected, "a message out of place ({a})"}},
    };
    const auto known = losses.find(kind);
    // Kinds outside the map get the generic lost-connection wording; the ones in it put why in
    // place of {a}.
    return fill(textOr(TextId::onlineLost, "Connection lost: {reason}"), "reason",
                known == losses.end()
                    ? reason({TextId::onlineWhyLost, "the connection was lost"})
                    : reason(known->second, why));
}

void OnlinePlay::onFailed(net::Failure kind, const std::string& refusal, const std::string& why) {
    // A rejoin attempt counts as still in a match only until its deadline.
    const bool inMatch = phase_ == Phase::playing || phase_ == Phase::otherAway ||
                         (phase_ == Phase::rejoining && form_.now() < deadline_);
    // Only a joined seat holding a token rejoins; the hosting side, whose server is in this
    // process, goes to the error line.
    if (inMatch && token_ != 0 && !server_) {
        // The match waits for this seat: come back to it.
        if (phase_ != Phase::rejoining)
            deadline_ = form_.now() + kRejoinSeconds;
        phase_ = Phase::rejoining;
        nextTry_ = form_.now() + kRejoinRetrySeconds;
        report("online rejoining: " + why);
        return;
    }
    report("online failed: " + why);
    showError(failureLine(kind, refusal, why));
}

void OnlinePlay::tryRejoin() {
    net::ClientOptions client;
    client.goal = net::ClientGoal::rejoin;
    client.code = code_;
    client.token = token_;
    // No stopAll here, so the code, token and rejoining phase survive; connect replaces the pool
    // and session.
    connect(client);
}

// --- once a frame ---

void OnlinePlay::poll() {
    std::vector<std::function<void()>> steps;
    bool sessionDone = false;
    {
        std::lock_guard<std::mutex> lock(net_);
        // The steps are run after the lock is released, so a step that takes net_, such as a
        // rejoin through connect, does not block itself.
        steps.swap(pending_);
        sessionDone = session_ && session_->done();
    }
    for (const std::function<void()>& step : steps)
        step();
    if (phase_ == Phase::rejoining) {
        if (form_.now() >= deadline_) {
            showError(fill(textOr(TextId::onlineLost, "Connection lost: {reason}"), "reason",
                           textOr(TextId::onlineWhyNoRejoin, "no return within 60 s")));
        } else if (sessionDone && form_.now() >= nextTry_) {
            nextTry_ = form_.now() + kRejoinRetrySeconds;
            tryRejoin();
        }
    }
    // Move saving is given back only once no online game is active and a game with no remote seat
    // is in progress.
    if (holdingSaves_ && !active() && form_.match.gameInProgress() &&
        form_.match.seatKind(0) != SeatKind::remote && form_.match.seatKind(1) != SeatKind::remote) {
        // A game here took the online one's place: its moves are saved again.
        form_.keeper.holdSaves(false);
        holdingSaves_ = false;
    }
    if (!window_)
        return;
    if (active() && !assists_) {
        // No hints in this match: the button goes with them (take-backs are off too).
        forEachControl(form_.world.controls(), [](GuiControl& c) {
            if (c.name == "hintButton")
                c.visible = false;
        });
    }
    // Captions are set again every frame so a change of language shows at once.
    onlineButton_->caption = textOr(TextId::onlineButton, "Online");
    window_->caption = textOr(TextId::onlineTitle, "Play online");
    portLabel_->caption = textOr(TextId::onlinePort, "Port:");
    hostButton_->caption = textOr(TextId::onlineHost, "Host");
    addressLabel_->caption = textOr(TextId::onlineAddress, "Address:");
    codeLabel_->caption = textOr(TextId::onlineCode, "Code:");
    joinButton_->caption = textOr(TextId::onlineJoin, "Join");
    closeButton_->caption = textOr(TextId::onlineClose, "Close");
    assistsLabel_->caption = textOr(TextId::onlineAssists, "Hints and take-backs, if both allow them");
    assistsBox_->setChecked(assistsWanted_);
    const std::string line = stateLine();
    statusLabel_->caption = line;
    statusLabel_->colour = phase_ == Phase::failed ? rgb255(255, 140, 120) : rgb255(255, 251, 240);
    // The scene line is hidden while idle, failed or connecting, and while waiting outside the
    // game view.
    const bool inGame = phase_ != Phase::idle && phase_ != Phase::failed && phase_ != Phase::connecting &&
                        !(phase_ == Phase::waiting && !form_.inGameView());
    sceneLabel_->caption = line;
    sceneLabel_->visible = inGame && !line.empty();
    sceneLabel_->rect.width = static_cast<float>(form_.frame().bounds().width);
}

bool OnlinePlay::active() const {
    const MatchController& m = form_.match;
    // Active only with a session, a seat taken and a board with at least one remote seat.
    return session_ && seat_ >= 0 && m.board() &&
           (m.seatKind(0) == SeatKind::remote || m.seatKind(1) == SeatKind::remote);
}

bool OnlinePlay::personCut(int edge) {
    bool sent = false;
    {
        std::lock_guard<std::mutex> lock(net_);
        if (!session_)
            return false;
        sent = session_->cutLink(edge);
    }
    report(sent ? "online cut sent " + std::to_string(edge)
                : "online cut " + std::to_string(edge) + " not sent");
    // True whenever a session exists, sent or not; false only when there is no online session to
    // hand the cut to.
    return true;
}

std::string OnlinePlay::stateLine() const {
    const auto seconds = [this] {
        // Seconds are rounded up and never go below zero: with the deadline at 70 and now at 58.2
        // it shows 12.
        return std::to_string(static_cast<int>(std::max(0.0, std::ceil(deadline_ - form_.now()))));
    };
    switch (phase_) {
    case Phase::idle: return "";
    case Phase::connecting:
        return fill(textOr(TextId::onlineConnecting, "Connecting to {address}…"), "address", target_);
    case Phase::waiting:
        // The host sees what to tell the friend; a joiner only sees that it is waiting.
        if (server_)
            return fill(fill(fill(textOr(TextId::onlineHosting,
                                         "Tell your friend: {address} port {port}, code {code}"),
                                  "address", shownAddress_),
                             "port", std::to_string(port_)),
                        "code", code_);
        return textOr(TextId::onlineWaiting, "Waiting for the other player…");
    case Phase::playing: {
        if (!form_.match.gameInProgress())
            return textOr(TextId::onlineOver, "The online match is over");
        if (form_.now() < tookBackUntil_)
            return textOr(TextId::onlineOtherTookBack, "The other player took back their last cut");
        const std::string turn = form_.match.currentSeat() == seat_
                                     ? textOr(TextId::onlineYourTurn, "Online: your turn")
                                     : textOr(TextId::onlineTheirTurn, "Online: the other player's turn");
        // Whether hints and take-backs are on, when this player asked for them.
        if (assists_)
            return turn + " · " + textOr(TextId::onlineAssistsOn, "hints and take-backs allowed");
        if (assistsAsked_ && !level_)
            return turn + " · " +
                   textOr(TextId::onlineAssistsOff,
                          "hints and take-backs off: the other player did not allow them");
        return turn;
    }
    case Phase::otherAway:
        return fill(textOr(TextId::onlineOtherAway,
                           "The other player's connection was lost: {seconds} s left to rejoin"),
                    "seconds", seconds());
    case Phase::rejoining:
        return fill(textOr(TextId::onlineRejoining, "Connection lost: rejoining, {seconds} s left"),
                    "seconds", seconds());
    case Phase::otherLeft: return textOr(TextId::onlineOtherLeft, "The other player left");
    case Phase::over: return textOr(TextId::onlineOver, "The online match is over");
    case Phase::failed: return error_;
    }
    return "";
}

// --- the seat kept for a rejoin ---

void OnlinePlay::saveSeat() const {
    const std::string& folder = form_.options().dataFolder;
    // The hosting side never saves a seat. Each save overwrites the file with one line: address,
    // code and token.
    if (folder.empty() || server_)
        return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(std::filesystem::path(folder) / kSeatFile, std::ios::trunc);
    out << target_ << ' ' << code_ << ' ' << token_ << '\n';
}

std::optional<std::uint64_t> OnlinePlay::savedToken(const std::string& address,
                                                    const std::string& code) const {
    const std::string& folder = form_.options().dataFolder;
    if (folder.empty())
        return std::nullopt;
    std::ifstream in(std::filesystem::path(folder) / kSeatFile);
    std::string savedAddress, savedCode;
    std::uint64_t token = 0;
    // A missing or short file, any mismatch, or a token of 0 all mean no seat to take back.
    if (!(in >> savedAddress >> savedCode >> token) || savedAddress != address ||
        savedCode != code || token == 0)
        return std::nullopt;
    return token;
}

void OnlinePlay::report(const std::string& line) const {
    // Prints only when the report or autostart option is set, and flushes each line at once.
    if (!form_.options().report && !form_.options().autostart)
        return;
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

} // namespace vx
