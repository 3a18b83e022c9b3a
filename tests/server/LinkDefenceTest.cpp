#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "OtherPlayer.h"
#include "ServerFixture.h"
#include "engine/core/Log.h"
#include "server/LocalServer.h"

namespace kestrom::server {
namespace {

using Bytes = std::vector<std::uint8_t>;
using engine::link::PacketDirection;

// A bare transport client that sends recorded bytes as they are, without any key exchange of
// its own: what an eavesdropper who taped a session can do.
class TapePlayer {
 public:
  explicit TapePlayer(std::uint16_t port) {
    host_ = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    peer_ = enet_host_connect(host_, &address, 1, 0);
  }
  ~TapePlayer() { enet_host_destroy(host_); }
  TapePlayer(const TapePlayer&) = delete;
  TapePlayer& operator=(const TapePlayer&) = delete;

  void Pump() {
    ENetEvent event{};
    while (enet_host_service(host_, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) dropped = true;
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        ++received;
        enet_packet_destroy(event.packet);
      }
    }
  }

  void Send(const Bytes& packet) {
    enet_peer_send(peer_, 0,
                   enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(host_);
  }

  bool connected = false;
  bool dropped = false;
  int received = 0;

 private:
  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
};

class LinkDefenceTest : public ::testing::Test {
 protected:
  LinkDefenceTest()
      : store(":memory:"),
        server(engine::link::GenerateKeyPair(), store, TestGameData(), TestSettings(),
               manual.Clock(), Link()) {
    EXPECT_TRUE(server.Listen(0));
  }

  static engine::link::LinkSettings Link() {
    engine::link::LinkSettings settings;
    settings.connectTimeout = std::chrono::milliseconds(1500);
    return settings;
  }

  bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& extra = {}) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      server.Service();
      if (extra) extra();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  void PumpFor(std::chrono::milliseconds span, const std::function<void()>& extra) {
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
      server.Service();
      extra();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  ManualClock manual;
  AccountStore store;
  LocalServer server;
};

TEST_F(LinkDefenceTest, ARecordedSessionReplayedOnANewConnectionReachesNoOperation) {
  ASSERT_EQ(server.game().accounts().Register("pilot", "pw"), ReturnCode::Success);
  server.Record(true);
  {
    OtherPlayer victim(server, Link());
    engine::link::ParameterDictionary credentials;
    credentials.Add(OtherPlayer::Key(ParameterCode::Username), std::string("pilot"));
    credentials.Add(OtherPlayer::Key(ParameterCode::Password), std::string("pw"));
    credentials.Add(OtherPlayer::Key(ParameterCode::Version), 0.5f);
    ASSERT_TRUE(victim.Connect());
    const auto login = victim.Call(OperationCode::Login, credentials);
    ASSERT_TRUE(login && login->returnCode == 0);
    engine::link::ParameterDictionary bag;
    bag.Add(OtherPlayer::Key(ParameterCode::UserID), std::int32_t{1});
    ASSERT_TRUE(victim.Call(OperationCode::GetBag, bag));
  }
  std::vector<Bytes> tape;
  for (const RawPacket& packet : server.packets()) {
    if (packet.direction == PacketDirection::Received) tape.push_back(packet.bytes);
  }
  ASSERT_EQ(tape.size(), 4u);  // the client's key, the hello, the login, the bag fetch
  const std::size_t arrivalsBefore = server.arrivals().size();

  engine::LogCapture log;
  TapePlayer replay(server.port());
  ASSERT_TRUE(
      PumpUntil([&] { return replay.connected && replay.received > 0; }, [&] { replay.Pump(); }));
  for (const Bytes& packet : tape) replay.Send(packet);
  ASSERT_TRUE(PumpUntil([&] { return replay.dropped; }, [&] { replay.Pump(); }));

  EXPECT_EQ(server.arrivals().size(), arrivalsBefore);
  EXPECT_TRUE(server.host().Connections().empty());
  EXPECT_EQ(log.Count("link:", engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("does not open", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace kestrom::server
