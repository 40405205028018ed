#pragma once
// The server and the clients over ENet: reliable, ordered messages over UDP, one channel. ENet
// itself refuses packets over the message bound; everything else is checked by the readers.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/clientsession.h"
#include "net/matchserver.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetEvent ENetEvent;

namespace vx::net {

// Milliseconds of a steady clock, for the server's rate and rejoin deadlines.
std::int64_t steadyMilliseconds();

// Splits "HOST:PORT"; false, with a one-line reason, when it is not that.
bool parseHostPort(const std::string& text, std::string& host, std::uint16_t& port,
                   std::string& error);

// The server's socket: feeds a MatchServer with its connections' events.
class EnetServerHost final : public ServerTransport {
  public:
    // Listens on bindAddress ("0.0.0.0" for every interface) and port (0: any free one) for up
    // to maxConnections at once. None, with error set, when it cannot.
    static std::unique_ptr<EnetServerHost> open(const std::string& bindAddress, std::uint16_t port,
                                                std::size_t maxConnections, std::string& error);
    ~EnetServerHost() override;
    // The port it listens on.
    std::uint16_t port() const { return port_; }
    // Handles every event that arrives within timeoutMs, then lets the server tick.
    void service(MatchServer& server, int timeoutMs);
    // Sends what is queued and waits up to timeoutMs for the connections to close.
    void closeAll(MatchServer& server, int timeoutMs);

    void send(ConnectionId id, const std::vector<std::uint8_t>& bytes) override;
    void close(ConnectionId id) override;

  private:
    EnetServerHost() = default;
    void dispatch(MatchServer& server, const ENetEvent& event);
    ENetHost* host_ = nullptr;
    std::uint16_t port_ = 0;
    ConnectionId nextId_ = 1;
    std::unordered_map<ConnectionId, ENetPeer*> peers_;
    // Something was handed to ENet since the last flush.
    bool queued_ = false;
};

// Many client connections on one socket, each driving its Conversation.
class EnetClientPool {
  public:
    explicit EnetClientPool(std::size_t maxConnections);
    ~EnetClientPool();
    EnetClientPool(const EnetClientPool&) = delete;
    EnetClientPool& operator=(const EnetClientPool&) = delete;
    bool ok() const { return host_ != nullptr; }
    // Starts connecting; the conversation hears connected() or disconnected(). False, with
    // error set, when the address cannot be used.
    bool connect(const std::string& hostName, std::uint16_t port, Conversation& conversation,
                 std::string& error);
    // Sends what the conversations queued, then handles what arrives within timeoutMs, and
    // sends what the conversations queued on hearing it. Only the conversations that were told
    // something or called ready() are looked at: a pool of a thousand costs no more to service
    // than the traffic it has.
    void service(int timeoutMs);
    // Drops a conversation at once, without telling the server (a client that crashed).
    void abandon(Conversation& conversation);
    std::size_t connectionCount() const { return peers_.size(); }

  private:
    // Hands ENet what the ready conversations queued; true when there was anything.
    bool flush();
    // The pool holds the conversation no longer and hears nothing more of it.
    void letGo(Conversation& conversation);
    ENetHost* host_ = nullptr;
    std::unordered_map<ENetPeer*, Conversation*> peers_;
    std::vector<Conversation*> ready_;
};

} // namespace vx::net
