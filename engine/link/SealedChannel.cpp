/*
 * Frames the key exchange and seals the messages that follow it. The server's two public keys go
 * out in one frame and the client's in another; each end then runs two crypto_kx exchanges, hashes
 * the results together and gets a channel with one key per direction. From then on Seal numbers
 * and encrypts what is sent, and Open accepts only the number it expects next. Both ends start
 * counting at zero, so packets must be opened in the order they were sealed.
 */
#include "engine/link/SealedChannel.h"

#include <sodium.h>

#include <cstring>

#include "engine/link/Sodium.h"

namespace engine::link {
namespace {

// One type byte and an 8-byte counter make 9 header bytes; with the 16-byte tag, a 10-byte message
// becomes a 35-byte packet.
constexpr std::size_t kHeaderBytes = 1 + sizeof(std::uint64_t);
constexpr std::size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;

static_assert(crypto_kx_SESSIONKEYBYTES == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
static_assert(crypto_kx_PUBLICKEYBYTES == kKeyBytes && crypto_kx_SECRETKEYBYTES == kKeyBytes);

// The counter is the nonce: unique per key, since each direction has its own key.
std::array<std::uint8_t, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES> Nonce(std::uint64_t n) {
  // The counter fills the first 8 of the 24 bytes and the rest stay zero, so two different
  // counters can't give the same nonce.
  std::array<std::uint8_t, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES> nonce{};
  std::memcpy(nonce.data(), &n, sizeof n);
  return nonce;
}

using SessionKeys = SealedChannel::Keys;

// One key per direction from both exchanges, so neither alone yields the session.
SessionKeys Mix(const SessionKeys& withLongTerm, const SessionKeys& withFresh) {
  static constexpr std::string_view kLabel = "Kestrom link session";
  const auto derive = [](const std::array<std::uint8_t, 32>& a,
                         const std::array<std::uint8_t, 32>& b) {
    // The label and both inputs have fixed lengths, so joining them without separators is
    // unambiguous. The order matters: the two ends agree only if both hash the long-term result
    // first.
    std::array<std::uint8_t, 32> out{};
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, out.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(kLabel.data()),
                              kLabel.size());
    crypto_generichash_update(&state, a.data(), a.size());
    crypto_generichash_update(&state, b.data(), b.size());
    crypto_generichash_final(&state, out.data(), out.size());
    sodium_memzero(&state, sizeof state);
    return out;
  };
  // Directions are mixed like with like. In crypto_kx one end's receive key is the other's
  // transmit key, so the mixed keys still pair up across the link.
  return SessionKeys{derive(withLongTerm.receive, withFresh.receive),
                     derive(withLongTerm.transmit, withFresh.transmit)};
}

}  // namespace

std::vector<std::uint8_t> ServerKeyFrame(const ServerOffer& offer) {
  std::vector<std::uint8_t> frame(kServerKeyFrameBytes);
  frame[0] = static_cast<std::uint8_t>(FrameType::ServerKey);
  std::memcpy(frame.data() + 1, offer.longTerm.bytes.data(), kKeyBytes);
  std::memcpy(frame.data() + 1 + kKeyBytes, offer.fresh.bytes.data(), kKeyBytes);
  return frame;
}

std::optional<ServerOffer> ReadServerKeyFrame(std::span<const std::uint8_t> packet) {
  // The exact size is tested first, so an empty packet never reaches packet[0] and the copies
  // below stay within bounds.
  if (packet.size() != kServerKeyFrameBytes ||
      packet[0] != static_cast<std::uint8_t>(FrameType::ServerKey))
    return std::nullopt;
  ServerOffer offer;
  std::memcpy(offer.longTerm.bytes.data(), packet.data() + 1, kKeyBytes);
  std::memcpy(offer.fresh.bytes.data(), packet.data() + 1 + kKeyBytes, kKeyBytes);
  return offer;
}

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
                                                      const ServerOffer& server) {
  EnsureSodium();
  Keys withLongTerm;
  Keys withFresh;
  const auto exchange = [&](Keys& keys, const PublicKey& serverKey) {
    return crypto_kx_client_session_keys(
               keys.receive.data(), keys.transmit.data(), clientKeys.publicKey.bytes.data(),
               clientKeys.secretKey.bytes().data(), serverKey.bytes.data()) == 0;
  };
  std::optional<SealedChannel> channel;
  // If the first exchange fails the second is not run. Equal server keys are refused because both
  // exchanges would then give the same result and the fresh key would add nothing.
  if (exchange(withLongTerm, server.longTerm) && exchange(withFresh, server.fresh) &&
      server.fresh != server.longTerm) {
    Keys mixed = Mix(withLongTerm, withFresh);
    channel = SealedChannel(mixed);
    sodium_memzero(&mixed, sizeof mixed);
  }
  // Runs on success and failure alike, so the unmixed exchange results don't stay on the stack.
  sodium_memzero(&withLongTerm, sizeof withLongTerm);
  sodium_memzero(&withFresh, sizeof withFresh);
  return channel;
}

std::optional<SealedChannel> SealedChannel::ForServer(const KeyPair& longTerm, const KeyPair& fresh,
                                                      const PublicKey& clientKey) {
  EnsureSodium();
  Keys withLongTerm;
  Keys withFresh;
  const auto exchange = [&](Keys& keys, const KeyPair& serverKeys) {
    return crypto_kx_server_session_keys(
               keys.receive.data(), keys.transmit.data(), serverKeys.publicKey.bytes.data(),
               serverKeys.secretKey.bytes().data(), clientKey.bytes.data()) == 0;
  };
  std::optional<SealedChannel> channel;
  // Both exchanges use the same client key, once against each server key pair. The long-term
  // result must be the first argument to Mix, as in ForClient.
  if (exchange(withLongTerm, longTerm) && exchange(withFresh, fresh)) {
    Keys mixed = Mix(withLongTerm, withFresh);
    channel = SealedChannel(mixed);
    sodium_memzero(&mixed, sizeof mixed);
  }
  sodium_memzero(&withLongTerm, sizeof withLongTerm);
  sodium_memzero(&withFresh, sizeof withFresh);
  return channel;
}

SealedChannel::~SealedChannel() {
  // Each copy of a channel holds its own keys and wipes them here, including the temporary that
  // the factories assign from.
  sodium_memzero(&keys_, sizeof keys_);
}

std::vector<std::uint8_t> SealedChannel::Seal(std::span<const std::uint8_t> plain) {
  // The counter is taken before encrypting, so a number is used up by each call. The first message
  // carries 0.
  const std::uint64_t counter = sent_++;
  std::vector<std::uint8_t> packet(kHeaderBytes + plain.size() + kTagBytes);
  packet[0] = static_cast<std::uint8_t>(FrameType::Sealed);
  std::memcpy(packet.data() + 1, &counter, sizeof counter);
  const auto nonce = Nonce(counter);
  unsigned long long written = 0;
  // The header is passed as associated data: it travels readable, but changing its type byte or
  // counter makes the tag check fail.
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
  // The shortest valid packet is 25 bytes and opens to an empty message. This test also keeps the
  // size subtraction below from wrapping.
  if (packet.size() < kHeaderBytes + kTagBytes ||
      packet[0] != static_cast<std::uint8_t>(FrameType::Sealed))
    return Fault::NotSealed;
  std::uint64_t counter = 0;
  std::memcpy(&counter, packet.data() + 1, sizeof counter);
  // Equality rejects both directions: with 5 expected, a repeated 4 and an early 6 are both out of
  // order.
  if (counter != received_) return Fault::OutOfOrder;
  const auto nonce = Nonce(counter);
  std::vector<std::uint8_t> plain(packet.size() - kHeaderBytes - kTagBytes);
  unsigned long long written = 0;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(
          plain.data(), &written, nullptr, packet.data() + kHeaderBytes,
          packet.size() - kHeaderBytes, packet.data(), kHeaderBytes, nonce.data(),
          keys_.receive.data()) != 0)
    return Fault::DoesNotOpen;
  // Advanced only after the tag has been verified, so a packet that does not open leaves the
  // expected counter unchanged.
  ++received_;
  plain.resize(written);
  return plain;
}

}  // namespace engine::link
