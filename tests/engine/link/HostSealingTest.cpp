/*
 * Runs a real host over loopback against a client assembled by hand from the handshake and sealing
 * functions. The client first completes an honest handshake, then sends one altered sequence of
 * requests per test case. The host must drop the connection, report the same connection id as gone
 * that it reported as connected, and hand over no request but the first one sealed. Host and
 * client share one thread, so waits that need the client's side pump it between host services.
 */
#include <enet/enet.h>
#include <gtest/gtest.h>

#include "LinkFixture.h"
#include "engine/link/Handshake.h"
#include "engine/link/SealedChannel.h"
#include "engine/link/WireCodec.h"

namespace engine::link {
namespace {

using testing_support::LinkTest;
using Bytes = std::vector<std::uint8_t>;

// A client built from the link's own parts, so a test can tamper with what it sends after an
// honest handshake.
class HandMadeClient {
 public:
  explicit HandMadeClient(std::uint16_t port) {
    host_ = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    peer_ = enet_host_connect(host_, &address, 1, 0);
  }
  ~HandMadeClient() { enet_host_destroy(host_); }

  void Pump() {
    ENetEvent event{};
    while (enet_host_service(host_, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) dropped = true;
      if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
      const Bytes packet(event.packet->data, event.packet->data + event.packet->dataLength);
      enet_packet_destroy(event.packet);
      // Progress is read from two members. With no channel yet, the packet must be the server's
      // key frame; with a channel but no welcome, it must be the sealed answer to the hello. Later
      // packets are ignored.
      if (!channel) {
        const auto offer = ReadServerKeyFrame(packet);
        ASSERT_TRUE(offer);
        const KeyPair mine = GenerateKeyPair();
        channel = SealedChannel::ForClient(mine, *offer);
        // The key goes out unsealed and ahead of the hello, because the host needs it to open
        // anything sealed. Reliable packets on one ENet channel keep that order.
        Send(KeyFrame(FrameType::ClientKey, mine.publicKey));
        Send(channel->Seal(EncodeHello({std::string(kApplicationName), kProtocolVersion})));
      } else if (!welcomed) {
        auto opened = channel->Open(packet);
        ASSERT_TRUE(std::holds_alternative<Bytes>(opened));
        welcomed = DecodeHelloAnswer(std::get<Bytes>(opened)).value_or(HelloAnswer{}).accepted;
      }
    }
  }

  void Send(const Bytes& packet) {
    enet_peer_send(peer_, 0,
                   enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
    // Puts the queued packet on the wire now instead of at the next service call.
    enet_host_flush(host_);
  }

  std::optional<SealedChannel> channel;
  bool welcomed = false;
  bool dropped = false;

 private:
  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
};

struct Tamper {
  const char* name;
  std::function<std::vector<Bytes>(Bytes first, Bytes second)> packets;
};

class HostSealingTest : public LinkTest, public testing::WithParamInterface<Tamper> {};

TEST_P(HostSealingTest, ARequestOutOfLineDropsTheConnection) {
  HandMadeClient client(host_.port());
  ASSERT_TRUE(PumpUntil([&] { return client.welcomed; }, [&] { client.Pump(); }));
  ASSERT_EQ(handler_.connected.size(), 1u);
  // Both are sealed before either is sent, in the order 4 then 5, so each case decides alone what
  // reaches the host and when.
  const Bytes first = client.channel->Seal(EncodeRequest({4, {}}));
  const Bytes second = client.channel->Seal(EncodeRequest({5, {}}));
  for (const Bytes& packet : GetParam().packets(first, second)) client.Send(packet);
  ASSERT_TRUE(PumpUntil([&] { return client.dropped; }, [&] { client.Pump(); }));
  ASSERT_TRUE(PumpUntil([&] { return !handler_.disconnected.empty(); }));
  EXPECT_EQ(handler_.disconnected, handler_.connected);
  // Zero requests also pass. In the replay case the first copy is genuine and may arrive, while in
  // the reorder case 5 must not.
  for (const auto& [connection, request] : handler_.requests) EXPECT_EQ(request.operationCode, 4);
  EXPECT_TRUE(host_.Connections().empty());
}

INSTANTIATE_TEST_SUITE_P(Refusals, HostSealingTest,
                         testing::Values(Tamper{"replay",
                                                [](Bytes a, Bytes) {
                                                  return std::vector<Bytes>{a, a};
                                                }},
                                         Tamper{"reorder",
                                                [](Bytes a, Bytes b) {
                                                  return std::vector<Bytes>{b, a};
                                                }},
                                         Tamper{"flipped_byte",
                                                [](Bytes a, Bytes) {
                                                  a[12] ^= 0x80;
                                                  return std::vector<Bytes>{a};
                                                }},
                                         Tamper{"plaintext",
                                                [](Bytes, Bytes) {
                                                  return std::vector<Bytes>{EncodeRequest({4, {}})};
                                                }}),
                         [](const testing::TestParamInfo<Tamper>& info) {
                           // GoogleTest accepts only letters, digits and underscores here, which
                           // the names above already respect.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace engine::link
