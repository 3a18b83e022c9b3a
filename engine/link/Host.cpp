/*
 * Runs the server end of the sealed links over ENet. Service drives it: it reports links that
 * ended earlier, feeds ENet's events to Impl, then drops stalled links. A connection goes from
 * awaiting the client's key, through the sealed hello, to Established, and only then do its
 * requests reach the handler. Each ENet peer carries a connection id, and the map from ids to
 * connections is the shared state; once an entry is erased, late events for that id are ignored.
 * Until Listen succeeds, Service does nothing.
 */
#include "engine/link/Host.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>

#include "engine/core/Log.h"
#include "engine/link/EnetLibrary.h"
#include "engine/link/Handshake.h"
#include "engine/link/SealedChannel.h"

namespace engine::link {
namespace {

using Clock = std::chrono::steady_clock;

// Stages only move forward: a usable client key leads to AwaitHello, an accepted hello to
// Established.
enum class Stage { AwaitClientKey, AwaitHello, Established };

struct Connection {
  ENetPeer* peer = nullptr;
  Stage stage = Stage::AwaitClientKey;
  std::optional<SealedChannel> channel;
  // This connection's own server key, kept only until the client's key arrives.
  std::optional<KeyPair> fresh;
  // Set once, at the ENet connect, so the handshake and the sign-in deadline both count from here.
  // With a 30 s sign-in deadline, a handshake of 4 s leaves 26 s.
  Clock::time_point since{};
  bool signedIn = false;
};

// The pointer field holds the id itself as a number, put there by OnConnect, and must not be
// dereferenced.
ConnectionId IdOf(const ENetPeer* peer) {
  return static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

}  // namespace

struct Host::Impl {
  Impl(KeyPair k, LinkSettings s, HostLimits l)
      : keys(std::move(k)), settings(std::move(s)), limits(l) {}

  KeyPair keys;
  LinkSettings settings;
  HostLimits limits;
  bool fullLogged = false;
  ENetHost* host = nullptr;
  std::map<ConnectionId, Connection> connections;
  // Ids count up and are not reused when a link ends, so a late event of a closed link cannot hit
  // a newer one.
  ConnectionId nextId = 1;
  PacketObserver observer;
  // Established connections that ended on our side; their OnDisconnected is still due.
  std::deque<ConnectionId> endedHere;

  Connection* Find(ConnectionId id) {
    auto it = connections.find(id);
    return it == connections.end() ? nullptr : &it->second;
  }

  bool Send(ConnectionId id, Connection& connection, std::span<const std::uint8_t> bytes) {
    // Called before the attempt, so a send that fails is observed too.
    if (observer) observer(id, PacketDirection::Sent, bytes);
    return SendReliable(host, connection.peer, bytes);
  }

  // ENet raises no local event after enet_peer_disconnect_now, so an established link is queued in
  // endedHere for Service to report. Links that end earlier were never announced by OnConnected
  // and go unreported. The entry is destroyed here, so references to the Connection must not be
  // used afterwards. An empty `why` closes without a log line.
  void Close(ConnectionId id, std::string_view why) {
    auto it = connections.find(id);
    if (it == connections.end()) return;
    if (!why.empty()) LogWarning("link: connection {} dropped: {}", id, why);
    enet_peer_disconnect_now(it->second.peer, 0);
    if (it->second.stage == Stage::Established) endedHere.push_back(id);
    connections.erase(it);
  }

  // On nullopt the link is already closed and `connection` dangles, so callers must return at
  // once. The channel must exist, which holds in both stages after AwaitClientKey.
  std::optional<std::vector<std::uint8_t>> OpenOrClose(ConnectionId id, Connection& connection,
                                                       std::span<const std::uint8_t> packet) {
    auto opened = connection.channel->Open(packet);
    if (auto* plain = std::get_if<std::vector<std::uint8_t>>(&opened)) return std::move(*plain);
    Close(id, fmt::format("the client sent {}",
                          SealedChannel::FaultText(std::get<SealedChannel::Fault>(opened))));
    return std::nullopt;
  }

  void OnHello(ConnectionId id, Connection& connection, std::span<const std::uint8_t> packet,
               HostHandler& handler) {
    const auto plain = OpenOrClose(id, connection, packet);
    if (!plain) return;
    const auto hello = DecodeHello(*plain);
    if (!hello) return Close(id, "the client's first sealed message is not a hello");
    std::string refusal;
    if (hello->applicationName != kApplicationName)
      refusal = fmt::format("this server serves \"{}\", not \"{}\"", kApplicationName,
                            hello->applicationName);
    else if (hello->protocolVersion != kProtocolVersion)
      refusal = fmt::format("this server speaks protocol {}, not {}", kProtocolVersion,
                            hello->protocolVersion);
    if (!refusal.empty()) {
      LogWarning("link: connection {} refused: {}", id, refusal);
      Send(id, connection, connection.channel->Seal(EncodeRefuse(refusal)));
      // Later, so the refusal goes out before the link ends.
      enet_peer_disconnect_later(connection.peer, 0);
      // The peer lingers until the refusal is delivered, but with its entry gone, its further
      // packets and its disconnect event are ignored.
      connections.erase(id);
      return;
    }
    Send(id, connection, connection.channel->Seal(EncodeWelcome()));
    // Set before OnConnected so the handler can already send responses from inside it. That call
    // comes last because the handler may disconnect this very link.
    connection.stage = Stage::Established;
    const auto idle = static_cast<enet_uint32>(settings.idleTimeout.count());
    // The 0 keeps ENet's default limit. With an idle timeout of 10000 ms, a peer that stops
    // acknowledging is given up after roughly 5000 to 10000 ms. ENet's own pings keep a quiet but
    // living link open.
    enet_peer_timeout(connection.peer, 0, idle / 2, idle);
    handler.OnConnected(id);
  }

  void OnRequest(ConnectionId id, Connection& connection, std::span<const std::uint8_t> packet,
                 HostHandler& handler) {
    const auto plain = OpenOrClose(id, connection, packet);
    if (!plain) return;
    auto decoded = DecodeMessage(*plain, settings.maxMessageBytes);
    // A message that opens but does not decode costs only itself and the link stays up, unlike a
    // packet that fails to open.
    if (auto* error = std::get_if<DecodeError>(&decoded)) {
      LogWarning("link: connection {}: a request was dropped: {}", id, error->reason);
      return;
    }
    auto* request = std::get_if<OperationRequest>(&std::get<Message>(decoded));
    if (request == nullptr) {
      LogWarning("link: connection {}: a response from a client was dropped", id);
      return;
    }
    handler.OnRequest(id, *request);
  }

  void OnPacket(ConnectionId id, std::span<const std::uint8_t> packet, HostHandler& handler) {
    Connection* connection = Find(id);
    if (connection == nullptr) return;
    if (observer) observer(id, PacketDirection::Received, packet);
    switch (connection->stage) {
      case Stage::AwaitClientKey: {
        const auto clientKey = ReadKeyFrame(FrameType::ClientKey, packet);
        if (!clientKey) return Close(id, "the client did not start the key exchange");
        connection->channel = SealedChannel::ForServer(keys, *connection->fresh, *clientKey);
        connection->fresh.reset();
        if (!connection->channel) return Close(id, "the client's key is unusable");
        connection->stage = Stage::AwaitHello;
        return;
      }
      case Stage::AwaitHello:
        return OnHello(id, *connection, packet, handler);
      case Stage::Established:
        return OnRequest(id, *connection, packet, handler);
    }
  }

  void OnConnect(ENetPeer* peer) {
    const ConnectionId id = nextId++;
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
    const auto dial = static_cast<enet_uint32>(settings.connectTimeout.count());
    // Equal minimum and maximum give an unresponsive peer just the connect timeout; OnHello
    // replaces them with the idle limits.
    enet_peer_timeout(peer, 0, dial, dial);
    Connection& connection = connections[id];
    connection.peer = peer;
    connection.since = Clock::now();
    connection.fresh = GenerateKeyPair();
    Send(id, connection, ServerKeyFrame({keys.publicKey, connection.fresh->publicKey}));
    KeepSpareSlots(id);
  }

  void OnEvent(ENetEvent& event, HostHandler& handler) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        return OnConnect(event.peer);
      case ENET_EVENT_TYPE_RECEIVE: {
        const std::vector<std::uint8_t> packet = TakePacket(event.packet);
        return OnPacket(IdOf(event.peer), packet, handler);
      }
      case ENET_EVENT_TYPE_DISCONNECT: {
        const ConnectionId id = IdOf(event.peer);
        auto it = connections.find(id);
        if (it == connections.end()) return;
        // Read before the entry is erased. The handler runs after the erase, so it already finds
        // the id gone.
        const bool established = it->second.stage == Stage::Established;
        connections.erase(it);
        if (established) handler.OnDisconnected(id);
        return;
      }
      case ENET_EVENT_TYPE_NONE:
        return;
    }
  }

  // A client that connects and never finishes the handshake holds a slot only for the connect
  // time; one that never signs in only until the sign-in deadline.
  void DropStalledLinks() {
    const auto now = Clock::now();
    // Collected first, because Close erases from the map this loop walks.
    std::vector<std::pair<ConnectionId, std::string_view>> stalled;
    for (const auto& [id, connection] : connections) {
      if (connection.stage != Stage::Established &&
          now - connection.since > settings.connectTimeout)
        stalled.emplace_back(id, "the handshake did not finish in time");
      else if (connection.stage == Stage::Established && !connection.signedIn &&
               now - connection.since > limits.signInDeadline)
        stalled.emplace_back(id, "it did not sign in in time");
    }
    for (const auto& [id, why] : stalled) Close(id, why);
  }

  // A link still closing down, such as a refused one, keeps its slot until ENet marks the peer
  // disconnected.
  std::size_t FreeSlots() const {
    std::size_t free = 0;
    for (std::size_t i = 0; i < host->peerCount; ++i)
      free += host->peers[i].state == ENET_PEER_STATE_DISCONNECTED ? 1 : 0;
    return free;
  }

  // Room for players who arrive: each newcomer while slots run short closes the oldest other
  // link that has not signed in.
  void KeepSpareSlots(ConnectionId newcomer) {
    const std::size_t free = FreeSlots();
    // At most a quarter of the slots is kept spare: with 10 slots and spareSlots at 5, spare is 2.
    // Below 4 slots it is 0, and no link is closed to make room.
    const std::size_t spare = std::min(limits.spareSlots, host->peerCount / 4);
    // Logged once per full spell. With spare at 2, the warning is armed again only when a newcomer
    // leaves 3 slots free, so a server hovering near full does not repeat it.
    if (free == 0 && !fullLogged) {
      LogWarning("link: the server is full: all {} slots are taken", host->peerCount);
      fullLogged = true;
    } else if (free > spare) {
      fullLogged = false;
    }
    if (free >= spare) return;
    const Connection* oldest = nullptr;
    ConnectionId oldestId = 0;
    for (const auto& [id, connection] : connections) {
      // Signed-in links are passed over, so when only they and the newcomer remain, nobody is
      // closed.
      if (connection.signedIn || id == newcomer) continue;
      if (oldest == nullptr || connection.since < oldest->since) {
        oldest = &connection;
        oldestId = id;
      }
    }
    if (oldest != nullptr) Close(oldestId, "slots ran short and it had not signed in");
  }
};

Host::Host(KeyPair serverKeys, LinkSettings settings, HostLimits limits)
    : impl_(std::make_unique<Impl>(std::move(serverKeys), std::move(settings), limits)) {
  // ENet must be initialised before Listen creates its host.
  EnsureEnet();
}

Host::~Host() {
  if (impl_->host == nullptr) return;
  // The peers belong to the ENet host, so they are told before it is destroyed. No OnDisconnected
  // follows for these links.
  for (auto& [id, connection] : impl_->connections) enet_peer_disconnect_now(connection.peer, 0);
  enet_host_destroy(impl_->host);
}

bool Host::Listen(std::uint16_t port, std::string_view bindAddress) {
  Impl& m = *impl_;
  // A failed attempt leaves the host null, so Listen may be tried again; after a success it
  // returns false.
  if (m.host != nullptr) return false;
  ENetAddress address{};
  if (enet_address_set_host_ip(&address, std::string(bindAddress).c_str()) != 0) {
    LogError("link: cannot listen on \"{}\": not an address", bindAddress);
    return false;
  }
  address.port = port;
  // One channel is enough because SendReliable uses channel 0. The two zeros leave bandwidth
  // unlimited.
  m.host = enet_host_create(&address, std::max<std::size_t>(m.limits.slots, 1), 1, 0, 0);
  if (m.host == nullptr) {
    LogError("link: cannot listen on {}:{}", bindAddress, port);
    return false;
  }
  // ENet counts every peer of an address that is not disconnected, half-open ones included.
  m.host->duplicatePeers = std::max<std::size_t>(m.limits.linksPerAddress, 1);
  m.host->maximumPacketSize = TransportPacketCap(m.settings);
  return true;
}

std::uint16_t Host::port() const {
  return impl_->host == nullptr ? 0 : impl_->host->address.port;
}

const PublicKey& Host::publicKey() const {
  return impl_->keys.publicKey;
}

void Host::Service(HostHandler& handler, std::chrono::milliseconds wait) {
  Impl& m = *impl_;
  if (m.host == nullptr) return;
  // Each id leaves the queue before its callback, so the handler may disconnect other links here
  // and they are reported in this same loop. Links closed further down wait for the next Service
  // call.
  while (!m.endedHere.empty()) {
    const ConnectionId id = m.endedHere.front();
    m.endedHere.pop_front();
    handler.OnDisconnected(id);
  }
  // Only the first pass waits and reads the socket; later ones hand out events ENet already holds.
  // The batch size bounds the work of one call, and what is left stays queued for the next.
  for (int i = 0; i < m.settings.serviceBatch; ++i) {
    ENetEvent event{};
    const int got = i == 0
                        ? enet_host_service(m.host, &event, static_cast<enet_uint32>(wait.count()))
                        : enet_host_check_events(m.host, &event);
    if (got <= 0) break;
    m.OnEvent(event, handler);
  }
  m.DropStalledLinks();
}

bool Host::SendResponse(ConnectionId connection, const OperationResponse& response) {
  auto sealed = SealResponse(connection, response);
  return sealed && SendRaw(connection, *sealed);
}

std::optional<std::vector<std::uint8_t>> Host::SealResponse(ConnectionId connection,
                                                            const OperationResponse& response) {
  Connection* found = impl_->Find(connection);
  if (found == nullptr || found->stage != Stage::Established) return std::nullopt;
  const std::vector<std::uint8_t> plain = EncodeResponse(response);
  // The limit applies to the encoded response before sealing. An oversized one is dropped and the
  // link stays up.
  if (plain.size() > impl_->settings.maxMessageBytes) {
    LogError("link: connection {}: response {} not sent: {} bytes are over the limit of {}",
             connection, response.operationCode, plain.size(), impl_->settings.maxMessageBytes);
    return std::nullopt;
  }
  return found->channel->Seal(plain);
}

// Applies no size limit, so keeping `plain` within maxMessageBytes is up to the caller.
std::optional<std::vector<std::uint8_t>> Host::SealPlain(ConnectionId connection,
                                                         std::span<const std::uint8_t> plain) {
  Connection* found = impl_->Find(connection);
  if (found == nullptr || found->stage != Stage::Established) return std::nullopt;
  return found->channel->Seal(plain);
}

// Needs a known connection but not an established one, and sends the bytes as given, so they must
// already be sealed for this connection.
bool Host::SendRaw(ConnectionId connection, std::span<const std::uint8_t> packet) {
  Connection* found = impl_->Find(connection);
  return found != nullptr && impl_->Send(connection, *found, packet);
}

void Host::Disconnect(ConnectionId connection) {
  impl_->Close(connection, {});
}

// Exempts the link from the sign-in deadline and from being closed when slots run short. An
// unknown id is ignored.
void Host::MarkSignedIn(ConnectionId connection) {
  if (Connection* found = impl_->Find(connection)) found->signedIn = true;
}

// The IPv4 address in network byte order, as ENet stores it, or 0 for an unknown id.
std::uint32_t Host::AddressOf(ConnectionId connection) const {
  const Connection* found = impl_->Find(connection);
  return found == nullptr ? 0 : found->peer->address.host;
}

DatagramCounts Host::datagrams() const {
  if (impl_->host == nullptr) return {};
  // ENet counts UDP datagrams, not messages, in 32-bit counters that wrap around.
  return {impl_->host->totalSentPackets, impl_->host->totalReceivedPackets};
}

bool Host::IsEstablished(ConnectionId connection) const {
  const Connection* found = impl_->Find(connection);
  return found != nullptr && found->stage == Stage::Established;
}

// A copy in ascending id order, so the caller may disconnect links while walking it.
std::vector<ConnectionId> Host::Connections() const {
  std::vector<ConnectionId> ids;
  for (const auto& [id, connection] : impl_->connections) {
    if (connection.stage == Stage::Established) ids.push_back(id);
  }
  return ids;
}

// An empty observer turns observation off. After the key exchange, the bytes it sees are sealed.
void Host::SetPacketObserver(PacketObserver observer) {
  impl_->observer = std::move(observer);
}

}  // namespace engine::link
