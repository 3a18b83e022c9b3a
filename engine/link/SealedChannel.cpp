#include "engine/link/SealedChannel.h"

#include <sodium.h>

#include <cstring>

#include "engine/link/Sodium.h"

namespace engine::link {
namespace {

constexpr std::size_t kHeaderBytes = 1 + sizeof(std::uint64_t);
constexpr std::size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;

static_assert(crypto_kx_SESSIONKEYBYTES == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
static_assert(crypto_kx_PUBLICKEYBYTES == kKeyBytes && crypto_kx_SECRETKEYBYTES == kKeyBytes);

// The counter is the nonce: unique per key, since each direction has its own key.
std::array<std::uint8_t, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES> Nonce(std::uint64_t n) {
  std::array<std::uint8_t, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES> nonce{};
  std::memcpy(nonce.data(), &n, sizeof n);
  return nonce;
}

}  // namespace

std::vector<std::uint8_t> KeyFrame(FrameType type, const PublicKey& key) {
  std::vector<std::uint8_t> frame(kKeyFrameBytes);
  frame[0] = static_cast<std::uint8_t>(type);
  std::memcpy(frame.data() + 1, key.bytes.data(), kKeyBytes);
  return frame;
}

std::optional<PublicKey> ReadKeyFrame(FrameType type, std::span<const std::uint8_t> packet) {
  if (packet.size() != kKeyFrameBytes || packet[0] != static_cast<std::uint8_t>(type))
    return std::nullopt;
  PublicKey key;
  std::memcpy(key.bytes.data(), packet.data() + 1, kKeyBytes);
  return key;
}

std::optional<SealedChannel> SealedChannel::ForClient(const KeyPair& clientKeys,
                                                      const PublicKey& serverKey) {
  EnsureSodium();
  Keys keys;
  if (crypto_kx_client_session_keys(
          keys.receive.data(), keys.transmit.data(), clientKeys.publicKey.bytes.data(),
          clientKeys.secretKey.bytes().data(), serverKey.bytes.data()) != 0)
    return std::nullopt;
  SealedChannel channel(keys);
  sodium_memzero(&keys, sizeof keys);
  return channel;
}

std::optional<SealedChannel> SealedChannel::ForServer(const KeyPair& serverKeys,
                                                      const PublicKey& clientKey) {
  EnsureSodium();
  Keys keys;
  if (crypto_kx_server_session_keys(
          keys.receive.data(), keys.transmit.data(), serverKeys.publicKey.bytes.data(),
          serverKeys.secretKey.bytes().data(), clientKey.bytes.data()) != 0)
    return std::nullopt;
  SealedChannel channel(keys);
  sodium_memzero(&keys, sizeof keys);
  return channel;
}

SealedChannel::~SealedChannel() {
  sodium_memzero(&keys_, sizeof keys_);
}

std::vector<std::uint8_t> SealedChannel::Seal(std::span<const std::uint8_t> plain) {
  const std::uint64_t counter = sent_++;
  std::vector<std::uint8_t> packet(kHeaderBytes + plain.size() + kTagBytes);
  packet[0] = static_cast<std::uint8_t>(FrameType::Sealed);
  std::memcpy(packet.data() + 1, &counter, sizeof counter);
  const auto nonce = Nonce(counter);
  unsigned long long written = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(packet.data() + kHeaderBytes, &written, plain.data(),
                                             plain.size(), packet.data(), kHeaderBytes, nullptr,
                                             nonce.data(), keys_.transmit.data());
  packet.resize(kHeaderBytes + written);
  return packet;
}

std::string_view SealedChannel::FaultText(Fault fault) {
  switch (fault) {
    case Fault::NotSealed:
      return "a message that is not sealed";
    case Fault::OutOfOrder:
      return "a sealed message out of order (replayed or reordered)";
    case Fault::DoesNotOpen:
      return "a sealed message that does not open (altered or sealed with another key)";
  }
  return "a broken message";
}

std::variant<std::vector<std::uint8_t>, SealedChannel::Fault> SealedChannel::Open(
    std::span<const std::uint8_t> packet) {
  if (packet.size() < kHeaderBytes + kTagBytes ||
      packet[0] != static_cast<std::uint8_t>(FrameType::Sealed))
    return Fault::NotSealed;
  std::uint64_t counter = 0;
  std::memcpy(&counter, packet.data() + 1, sizeof counter);
  if (counter != received_) return Fault::OutOfOrder;
  const auto nonce = Nonce(counter);
  std::vector<std::uint8_t> plain(packet.size() - kHeaderBytes - kTagBytes);
  unsigned long long written = 0;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(
          plain.data(), &written, nullptr, packet.data() + kHeaderBytes,
          packet.size() - kHeaderBytes, packet.data(), kHeaderBytes, nonce.data(),
          keys_.receive.data()) != 0)
    return Fault::DoesNotOpen;
  ++received_;
  plain.resize(written);
  return plain;
}

}  // namespace engine::link
