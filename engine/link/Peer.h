#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/link/LinkKeys.h"
#include "engine/link/LinkSettings.h"
#include "engine/link/Messages.h"

namespace engine::link {

enum class PeerState { Disconnected, Connecting, Handshaking, Connected };
std::string_view PeerStateName(PeerState state);

// "host:port"; the host may be a name or an IPv4 address.
struct Endpoint {
  std::string host;
  std::uint16_t port = 0;

  static std::optional<Endpoint> Parse(std::string_view text);
  std::string ToString() const;
  friend bool operator==(const Endpoint&, const Endpoint&) = default;
};

// The server key the client expects at an endpoint, and the setting it came from (named in the
// refusal message, so the player knows what to change).
struct ServerPin {
  PublicKey key;
  std::string settingName;
};

// Faults that break the link or a message; each is reported once, as one diagnostic.
enum class DiagnosticKind {
  SendWhileDown,      // Send on a peer that is not connected
  MalformedMessage,   // an authentic message that does not decode; the message is dropped
  HandshakeRefused,   // the server refused the application name or protocol version
  ServerKeyMismatch,  // the server offered another key than the pin; no redial with this pin
  SealBroken,         // a message failed to open or broke the counter order; the link is dropped
  ProtocolViolation,  // the server sent something the handshake does not allow; link dropped
};

struct Diagnostic {
  DiagnosticKind kind;
  std::string text;  // never holds a parameter value or a secret
};

// The callbacks of a client peer, made only from inside Peer::Service and Peer::Send, on the
// calling thread. A callback may disconnect or destroy the peer that calls it.
class PeerListener {
 public:
  virtual ~PeerListener() = default;
  virtual void OnOperationResponse(const OperationResponse& response) = 0;
  virtual void OnStatusChanged(PeerState state) = 0;
  virtual void OnDiagnostic(const Diagnostic& diagnostic) = 0;
};

// The client end of the game-server link: ENet transport, a crypto_kx key exchange against the
// pinned server key, then every message sealed (XChaCha20-Poly1305, counter nonces per
// direction). There is no clear fallback.
class Peer {
 public:
  explicit Peer(PeerListener& listener, LinkSettings settings = {});
  ~Peer();
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  // Starts dialling. False, and nothing happens, when the peer is not disconnected, when the host
  // did not resolve less than `resolveRetry` ago, or when this peer already refused `pin.key` at
  // this endpoint (the pin must change first). The application name travels sealed.
  bool Connect(const Endpoint& endpoint, const ServerPin& pin,
               std::string_view applicationName = kApplicationName,
               std::uint32_t protocolVersion = kProtocolVersion);

  // Handles up to `serviceBatch` transport events and the time-outs; delivers responses,
  // status changes and diagnostics before it returns. Waits up to `wait` for the first event
  // (the game passes none: a frame never blocks).
  void Service(std::chrono::milliseconds wait = std::chrono::milliseconds(0));

  // Queues the request reliably, in order. While not connected: false and one diagnostic.
  bool Send(const OperationRequest& request);
  bool Send(std::uint8_t operationCode, const ParameterDictionary& parameters);

  // Drops the link at once (the server is told, unreliably); no status callback.
  void Disconnect();

  PeerState state() const;
  DatagramCounts datagrams() const;
  // The endpoint of the last Connect, if any.
  std::optional<Endpoint> endpoint() const;
  // Set once a server offered another key than the pin; cleared by a Connect with another pin.
  std::optional<PublicKey> refusedServerKey() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::link
