#include "net/enettransport.h"

#include <enet/enet.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <mutex>

#include "net/protocol.h"

namespace vx::net {

namespace {

// ENet is set up once per process and stays so.
bool enetReady() {
    static const bool ready = enet_initialize() == 0;
    return ready;
}

// A dropped peer is noticed within seconds rather than ENet's half minute.
void setTimeouts(ENetPeer* peer) {
    enet_peer_timeout(peer, 32, 2000, 5000);
}

// Room for the bursts of many connections at once: a datagram the socket has no room for is
// lost and waits for ENet's resend. The system caps it at its own limit (net.core.rmem_max).
constexpr int kSocketBufferBytes = 4 << 20;

void widenBuffers(ENetHost* host) {
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferBytes);
}

// Services the host. Our hosts are made without a bandwidth limit, and every peer hears so when
// it connects. ENet would still tell every connected peer again, once a second after any
// connection came or went, with a reliable message each: with 2 000 players that is 2 000
// messages and as many acknowledgements in one burst, every second that matches end and start,
// and every cut of that moment waited behind them (p99 near 100 ms).
int serviceHost(ENetHost* host, ENetEvent* event, int timeoutMs) {
    host->recalculateBandwidthLimits = 0;
    return enet_host_service(host, event, static_cast<enet_uint32>(std::max(timeoutMs, 0)));
}

// ENet refuses to take a peer count above its protocol's limit.
std::size_t peerLimit(std::size_t wanted) {
    return std::clamp<std::size_t>(wanted, 1, ENET_PROTOCOL_MAXIMUM_PEER_ID);
}

ConnectionId idOf(const ENetPeer* peer) {
    return static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

std::string addressText(const ENetAddress& a) {
    char host[64] = "?";
    enet_address_get_host_ip(&a, host, sizeof host);
    return std::string(host) + ":" + std::to_string(a.port);
}

} // namespace

std::int64_t steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool parseHostPort(const std::string& text, std::string& host, std::uint16_t& port,
                   std::string& error) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) {
        error = "is not HOST:PORT";
        return false;
    }
    host = text.substr(0, colon);
    unsigned value = 0;
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || value == 0 || value > 65535) {
        error = "has no port 1..65535 after the colon";
        return false;
    }
    port = static_cast<std::uint16_t>(value);
    return true;
}

// --- the server's socket ---

std::unique_ptr<EnetServerHost> EnetServerHost::open(const std::string& bindAddress,
                                                     std::uint16_t port, std::size_t maxConnections,
                                                     std::string& error) {
    if (!enetReady()) {
        error = "ENet could not be set up";
        return nullptr;
    }
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, bindAddress.c_str()) != 0) {
        error = "the address to listen on is not an IPv4 address";
        return nullptr;
    }
    address.port = port;
    std::unique_ptr<EnetServerHost> server(new EnetServerHost());
    server->host_ = enet_host_create(&address, peerLimit(maxConnections), 1, 0, 0);
    if (!server->host_) {
        error = "cannot listen on " + bindAddress + ":" + std::to_string(port);
        return nullptr;
    }
    server->host_->maximumPacketSize = kMaxMessageBytes;
    widenBuffers(server->host_);
    ENetAddress bound{};
    if (enet_socket_get_address(server->host_->socket, &bound) == 0)
        server->port_ = bound.port;
    return server;
}

EnetServerHost::~EnetServerHost() {
    if (host_)
        enet_host_destroy(host_);
}

void EnetServerHost::dispatch(MatchServer& server, const ENetEvent& event) {
    switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT: {
        const ConnectionId id = nextId_++;
        if (nextId_ == 0)
            nextId_ = 1;
        event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
        setTimeouts(event.peer);
        peers_[id] = event.peer;
        server.connected(id, addressText(event.peer->address), steadyMilliseconds());
        break;
    }
    case ENET_EVENT_TYPE_RECEIVE: {
        const ConnectionId id = idOf(event.peer);
        if (peers_.count(id))
            server.received(id, event.packet->data, event.packet->dataLength, steadyMilliseconds());
        enet_packet_destroy(event.packet);
        break;
    }
    case ENET_EVENT_TYPE_DISCONNECT: {
        const ConnectionId id = idOf(event.peer);
        if (peers_.erase(id))
            server.disconnected(id, steadyMilliseconds());
        event.peer->data = nullptr;
        break;
    }
    case ENET_EVENT_TYPE_NONE:
        break;
    }
}

void EnetServerHost::service(MatchServer& server, int timeoutMs) {
    ENetEvent event;
    int got = serviceHost(host_, &event, timeoutMs);
    while (got > 0) {
        dispatch(server, event);
        got = enet_host_check_events(host_, &event);
    }
    server.tick(steadyMilliseconds());
    // ENet walks every peer slot to send: a pass that queued nothing (a wait that timed out,
    // connections that closed) does not walk them once more.
    if (queued_) {
        queued_ = false;
        enet_host_flush(host_);
    }
}

void EnetServerHost::closeAll(MatchServer& server, int timeoutMs) {
    enet_host_flush(host_);
    const std::int64_t end = steadyMilliseconds() + timeoutMs;
    ENetEvent event;
    while (!peers_.empty() && steadyMilliseconds() < end) {
        if (serviceHost(host_, &event, 20) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE)
                enet_packet_destroy(event.packet);
            else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                const ConnectionId id = idOf(event.peer);
                if (peers_.erase(id))
                    server.disconnected(id, steadyMilliseconds());
            }
        }
    }
    for (auto& [id, peer] : peers_)
        enet_peer_reset(peer);
    peers_.clear();
}

void EnetServerHost::send(ConnectionId id, const std::vector<std::uint8_t>& bytes) {
    auto it = peers_.find(id);
    if (it == peers_.end())
        return;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet && enet_peer_send(it->second, 0, packet) != 0)
        enet_packet_destroy(packet);
    queued_ = true;
}

void EnetServerHost::close(ConnectionId id) {
    auto it = peers_.find(id);
    if (it != peers_.end()) {
        enet_peer_disconnect_later(it->second, 0);
        queued_ = true;
    }
}

// --- the clients ---

EnetClientPool::EnetClientPool(std::size_t maxConnections) {
    if (!enetReady())
        return;
    host_ = enet_host_create(nullptr, peerLimit(maxConnections), 1, 0, 0);
    if (host_) {
        host_->maximumPacketSize = kMaxMessageBytes;
        widenBuffers(host_);
    }
}

EnetClientPool::~EnetClientPool() {
    if (host_) {
        for (auto& [peer, conversation] : peers_) {
            enet_peer_reset(peer);
            letGo(*conversation);
        }
        enet_host_destroy(host_);
    }
}

bool EnetClientPool::connect(const std::string& hostName, std::uint16_t port,
                             Conversation& conversation, std::string& error) {
    if (!host_) {
        error = "no client socket";
        return false;
    }
    ENetAddress address{};
    if (enet_address_set_host(&address, hostName.c_str()) != 0) {
        error = "cannot find the address of the host";
        return false;
    }
    address.port = port;
    ENetPeer* peer = enet_host_connect(host_, &address, 1, kProtocolVersion);
    if (!peer) {
        error = "no free connection slot";
        return false;
    }
    setTimeouts(peer);
    peers_[peer] = &conversation;
    conversation.readyList_ = &ready_;
    conversation.connection_ = peer;
    conversation.released = false;
    return true;
}

void EnetClientPool::letGo(Conversation& conversation) {
    if (conversation.listedReady_)
        std::erase(ready_, &conversation);
    conversation.listedReady_ = false;
    conversation.readyList_ = nullptr;
    conversation.connection_ = nullptr;
    conversation.released = true;
}

void EnetClientPool::abandon(Conversation& conversation) {
    for (auto it = peers_.begin(); it != peers_.end(); ++it)
        if (it->second == &conversation) {
            enet_peer_reset(it->first);
            peers_.erase(it);
            letGo(conversation);
            return;
        }
}

bool EnetClientPool::flush() {
    bool sent = false;
    for (Conversation* conversation : ready_) {
        conversation->listedReady_ = false;
        auto* peer = static_cast<ENetPeer*>(conversation->connection_);
        // Not connected yet: what is queued goes once it is, after connected() (which makes it
        // ready again).
        if (peer->state != ENET_PEER_STATE_CONNECTED)
            continue;
        while (!conversation->outgoing.empty()) {
            const auto& bytes = conversation->outgoing.front();
            ENetPacket* packet =
                enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
            if (packet && enet_peer_send(peer, 0, packet) != 0)
                enet_packet_destroy(packet);
            conversation->outgoing.pop_front();
            sent = true;
        }
        if (conversation->wantsClose) {
            enet_peer_disconnect_later(peer, 0);
            sent = true;
        }
    }
    ready_.clear();
    return sent;
}

void EnetClientPool::service(int timeoutMs) {
    if (!host_)
        return;
    // What was queued since the last service leaves with the service's first sending.
    flush();
    ENetEvent event;
    int got = serviceHost(host_, &event, timeoutMs);
    while (got > 0) {
        auto it = peers_.find(event.peer);
        Conversation* conversation = it == peers_.end() ? nullptr : it->second;
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            if (conversation) {
                conversation->connected();
                conversation->ready();
            }
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            if (conversation) {
                conversation->received(event.packet->data, event.packet->dataLength);
                conversation->ready();
            }
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            if (conversation) {
                peers_.erase(it);
                letGo(*conversation);
                conversation->disconnected();
            }
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
        }
        got = enet_host_check_events(host_, &event);
    }
    // The answers to what arrived leave now rather than at the next service.
    if (flush())
        enet_host_flush(host_);
}

} // namespace vx::net
