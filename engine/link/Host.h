#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/link/LinkKeys.h"
#include "engine/link/LinkSettings.h"
#include "engine/link/Messages.h"

namespace engine::link {

// Names one connection of a host for as long as the host lives; never reused.
using ConnectionId = std::uint32_t;

// The callbacks of a listening host, made only from inside Host::Service on the calling thread.
// A connection is announced only once its handshake passed (name, version and keys).
class HostHandler {
 public:
  virtual ~HostHandler() = default;
  virtual void OnConnected(ConnectionId connection) { (void)connection; }
  virtual void OnRequest(ConnectionId connection, const OperationRequest& request) = 0;
  virtual void OnDisconnected(ConnectionId connection) { (void)connection; }
};

// How a listening host shares its slots. A link that has not signed in (the player may still be
// typing at the login form) keeps its slot for a long while, but gives it up first when slots
// run short; one address may hold only a few links, half-open ones included.
struct HostLimits {
  std::size_t slots = 256;
  std::size_t linksPerAddress = 8;
  std::chrono::milliseconds signInDeadline{std::chrono::minutes(5)};
  // When fewer slots than this are free, the oldest links not signed in are closed.
  std::size_t spareSlots = 8;
};

// Which way a packet went, for the packet observer.
enum class PacketDirection { Received, Sent };

// The listening end of the link: the local game server. Accepts many connections, runs the
// key exchange with its long-term key pair, opens each sealed request and seals each response.
class Host {
 public:
  Host(KeyPair serverKeys, LinkSettings settings = {}, HostLimits limits = {});
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Binds `bindAddress`:`port`; port 0 picks a free port (read it back with port()).
  bool Listen(std::uint16_t port, std::string_view bindAddress = "127.0.0.1");
  std::uint16_t port() const;
  const PublicKey& publicKey() const;

  // Handles up to `serviceBatch` transport events and delivers them to `handler`. Waits up to
  // `wait` for the first event (a server thread may block; a frame-driven caller passes none).
  void Service(HostHandler& handler, std::chrono::milliseconds wait = std::chrono::milliseconds(0));

  // Seals and queues a response, reliably and in order. False for an unknown or not yet
  // established connection.
  bool SendResponse(ConnectionId connection, const OperationResponse& response);
  // Drops one connection at once; OnDisconnected follows for it from the next Service.
  void Disconnect(ConnectionId connection);

  // A signed-in link is no longer held to the sign-in deadline nor closed for room.
  void MarkSignedIn(ConnectionId connection);
  // The IPv4 address the connection comes from, as a number; 0 for an unknown connection.
  std::uint32_t AddressOf(ConnectionId connection) const;

  DatagramCounts datagrams() const;

  bool IsEstablished(ConnectionId connection) const;
  std::vector<ConnectionId> Connections() const;

  // Fault injection for tests. SealResponse seals a response as SendResponse would, using up
  // the next send counter, and returns the sealed packet without sending it; SendRaw sends any
  // bytes as one reliable packet. Together they replay, swap or corrupt sealed messages.
  std::optional<std::vector<std::uint8_t>> SealResponse(ConnectionId connection,
                                                        const OperationResponse& response);
  bool SendRaw(ConnectionId connection, std::span<const std::uint8_t> packet);
  // Seals any bytes as the next message, so a garbled body arrives authentic.
  std::optional<std::vector<std::uint8_t>> SealPlain(ConnectionId connection,
                                                     std::span<const std::uint8_t> plain);
  // Sees every packet the host receives or sends, as it travels (sealed), before it is handled.
  using PacketObserver =
      std::function<void(ConnectionId, PacketDirection, std::span<const std::uint8_t>)>;
  void SetPacketObserver(PacketObserver observer);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::link
