#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/link/LinkKeys.h"

namespace engine::link {

// The packets of the link. Only the two key frames travel in clear; everything after them,
// the hello with the application name included, is a sealed frame.
enum class FrameType : std::uint8_t {
  ServerKey = 0x01,  // server to client on connect: its long-term key, then a fresh one
  ClientKey = 0x02,  // client to server: the client's fresh public key for this connection
  Sealed = 0x03,     // u64 counter, then XChaCha20-Poly1305 ciphertext with its tag
};

// What a sealed frame holds once opened: the operation messages of WireCodec (kinds 1 and 2)
// or one of the handshake messages, each followed by a dictionary.
enum class InnerKind : std::uint8_t {
  Hello = 0x10,    // client: key 0 the application name, key 1 the protocol version
  Welcome = 0x11,  // server: the hello was accepted
  Refuse = 0x12,   // server: key 0 the reason
};

inline constexpr std::size_t kKeyFrameBytes = 1 + kKeyBytes;
inline constexpr std::size_t kServerKeyFrameBytes = 1 + 2 * kKeyBytes;

// What the server offers a new connection: the long-term key the client pins, and a key made
// for this connection alone.
struct ServerOffer {
  PublicKey longTerm;
  PublicKey fresh;
};

std::vector<std::uint8_t> KeyFrame(FrameType type, const PublicKey& key);
// The key of a ClientKey frame; empty for anything else.
std::optional<PublicKey> ReadKeyFrame(FrameType type, std::span<const std::uint8_t> packet);
std::vector<std::uint8_t> ServerKeyFrame(const ServerOffer& offer);
std::optional<ServerOffer> ReadServerKeyFrame(std::span<const std::uint8_t> packet);

// The session keys of one connection, one per direction, with their message counters. A frame
// is taken only with exactly the next counter, so a replayed, dropped-in or reordered frame
// breaks the link instead of being delivered. Each key mixes two exchanges with the client's
// fresh key: one with the server's long-term key (only the real server can open the link) and
// one with the server's fresh key (a recorded session does not open on a new connection, and a
// later leak of the long-term key opens no recorded session).
class SealedChannel {
 public:
  struct Keys {
    std::array<std::uint8_t, 32> receive{};
    std::array<std::uint8_t, 32> transmit{};
  };

  // Empty when a peer's key is unusable (a low-order point).
  static std::optional<SealedChannel> ForClient(const KeyPair& clientKeys,
                                                const ServerOffer& server);
  static std::optional<SealedChannel> ForServer(const KeyPair& longTerm, const KeyPair& fresh,
                                                const PublicKey& clientKey);

  SealedChannel(const SealedChannel&) = default;
  SealedChannel& operator=(const SealedChannel&) = default;
  ~SealedChannel();

  std::vector<std::uint8_t> Seal(std::span<const std::uint8_t> plain);

  enum class Fault { NotSealed, OutOfOrder, DoesNotOpen };
  static std::string_view FaultText(Fault fault);
  std::variant<std::vector<std::uint8_t>, Fault> Open(std::span<const std::uint8_t> packet);

 private:
  explicit SealedChannel(const Keys& keys) : keys_(keys) {}

  Keys keys_;
  std::uint64_t sent_ = 0;
  std::uint64_t received_ = 0;
};

}  // namespace engine::link
