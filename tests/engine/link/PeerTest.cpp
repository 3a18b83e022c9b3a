/*
 * Takes a client peer through its life against a live host on the same thread: dialling,
 * handshake, operations, refusal, disconnection and replacement from inside a callback. The tests
 * pump both sides until a condition holds, then compare the peer's state with what the listener
 * and the host's handler recorded. The address tests at the end need no host, since they stop at
 * name lookup or parsing.
 */
#include <gtest/gtest.h>

#include "LinkFixture.h"
#include "engine/core/Log.h"

namespace engine::link {
namespace {

using testing_support::LinkTest;
using testing_support::RecordingListener;

using PeerTest = LinkTest;

TEST_F(PeerTest, StatesRunThroughTheHandshakeToConnected) {
  RecordingListener listener;
  Peer peer(listener, Settings());
  EXPECT_EQ(peer.state(), PeerState::Disconnected);
  ASSERT_TRUE(peer.Connect(Here(), Pin()));
  EXPECT_EQ(peer.state(), PeerState::Connecting);
  EXPECT_FALSE(peer.Connect(Here(), Pin())) << "a second dial while one is under way";
  ASSERT_TRUE(
      PumpUntil([&] { return peer.state() == PeerState::Connected; }, [&] { peer.Service(); }));
  // Connecting is missing from the list: the peer enters it inside the dial, where the caller can
  // read it from state(), and the listener is not told.
  EXPECT_EQ(listener.states, (std::vector{PeerState::Handshaking, PeerState::Connected}));
  EXPECT_TRUE(listener.diagnostics.empty());
  ASSERT_EQ(handler_.connected.size(), 1u);
  EXPECT_TRUE(host_.IsEstablished(handler_.connected[0]));

  peer.Disconnect();
  EXPECT_EQ(peer.state(), PeerState::Disconnected);
  // The local state changes at once, but the host learns of it only when it is serviced, hence the
  // wait.
  ASSERT_TRUE(PumpUntil([&] { return !handler_.disconnected.empty(); }));
  EXPECT_EQ(handler_.disconnected, handler_.connected);
}

TEST_F(PeerTest, AnotherApplicationNameOrVersionIsRefused) {
  struct Case {
    const char* name;
    std::uint32_t version;
  };
  // Each case changes one of the two values and keeps the other right, so both checks are proved
  // separately.
  for (const Case& c : {Case{"Other", kProtocolVersion}, Case{"Kestrom", kProtocolVersion + 1}}) {
    RecordingListener listener;
    Peer peer(listener, Settings());
    ASSERT_TRUE(peer.Connect(Here(), Pin(), c.name, c.version));
    // Waiting for both conditions leaves open whether the diagnostic or the state change comes
    // first.
    ASSERT_TRUE(PumpUntil(
        [&] { return !listener.diagnostics.empty() && peer.state() == PeerState::Disconnected; },
        [&] { peer.Service(); }))
        << c.name;
    EXPECT_EQ(listener.Count(DiagnosticKind::HandshakeRefused), 1) << c.name;
    EXPECT_EQ(listener.diagnostics.size(), 1u);
    EXPECT_TRUE(handler_.connected.empty());
  }
}

TEST_F(PeerTest, AClosedPortEndsDisconnectedWithoutADiagnostic) {
  std::uint16_t closedPort = 0;
  {
    // Listening on port 0 yields a free port, and leaving the scope destroys the host, so nothing
    // answers there afterwards.
    Host gone(GenerateKeyPair());
    ASSERT_TRUE(gone.Listen(0));
    closedPort = gone.port();
  }
  RecordingListener listener;
  LinkSettings settings;
  // Nothing replies to the dial, so this timeout bounds how long the peer stays in Connecting.
  settings.connectTimeout = std::chrono::milliseconds(200);
  Peer peer(listener, settings);
  ASSERT_TRUE(peer.Connect({"127.0.0.1", closedPort}, Pin()));
  ASSERT_TRUE(
      PumpUntil([&] { return peer.state() == PeerState::Disconnected; }, [&] { peer.Service(); }));
  // A single entry shows that the handshake was never reached.
  EXPECT_EQ(listener.states, std::vector{PeerState::Disconnected});
  EXPECT_TRUE(listener.diagnostics.empty());
  EXPECT_TRUE(peer.Connect({"127.0.0.1", closedPort}, Pin())) << "dialling again is allowed";
}

TEST_F(PeerTest, AHundredOperationsAreAnsweredInOrder) {
  RecordingListener listener;
  Peer peer(listener, Settings());
  ASSERT_TRUE(ConnectClient(peer));
  for (int i = 0; i < 100; ++i) {
    ParameterDictionary parameters;
    parameters.Add(50, std::int32_t{i});
    parameters.Add(0, std::string("名字") + std::to_string(i));
    // Codes repeat after 44, so operations 13 and 57 both carry code 13. Parameter 50 holds the
    // running number, which is what proves the order of the answers.
    ASSERT_TRUE(peer.Send(static_cast<std::uint8_t>(i % 44), parameters));
  }
  ASSERT_TRUE(PumpUntil([&] { return listener.responses.size() == 100; }, [&] { peer.Service(); }));
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(listener.responses[i].operationCode, i % 44);
    EXPECT_EQ(listener.responses[i].parameters.GetInt(50), i);
  }
  EXPECT_TRUE(listener.diagnostics.empty());
}

TEST_F(PeerTest, SendWhileDownFailsWithOneDiagnostic) {
  RecordingListener listener;
  Peer peer(listener, Settings());
  EXPECT_FALSE(peer.Send(0, {}));
  EXPECT_EQ(listener.diagnostics.size(), 1u);
  EXPECT_EQ(listener.Count(DiagnosticKind::SendWhileDown), 1);
  ASSERT_TRUE(peer.Connect(Here(), Pin()));
  // A dial under way counts as down too: the request is not queued for later, and this second
  // failure adds a second diagnostic.
  EXPECT_FALSE(peer.Send(0, {})) << "still connecting";
  EXPECT_EQ(listener.Count(DiagnosticKind::SendWhileDown), 2);
}

TEST_F(PeerTest, ThePeerMayBeReplacedOrDisconnectedInsideItsOwnCallback) {
  RecordingListener listener;
  // The test owns the peer through a pointer, so the callback can destroy it while its Service
  // call is still on the stack. A peer must therefore not touch its own members once a callback
  // has replaced it.
  auto peer = std::make_unique<Peer>(listener, Settings());
  ASSERT_TRUE(ConnectClient(*peer));
  // The first response replaces the peer that is delivering it, as a refused reconnection
  // does; the second, on the new peer, disconnects it.
  listener.onResponse = [&](const OperationResponse& response) {
    if (response.operationCode == 40) {
      // The new peer is built first, then the old one is destroyed by the assignment. Both report
      // to the same listener, so the recorded responses add up across them.
      peer = std::make_unique<Peer>(listener, Settings());
      peer->Connect(Here(), Pin());
    } else {
      peer->Disconnect();
    }
  };
  ASSERT_TRUE(peer->Send(40, {}));
  ASSERT_TRUE(peer->Send(41, {}));  // never delivered: its peer is gone
  // The lambdas look the pointer up on each turn, so after the swap they service and query the new
  // peer. The count stays at 1 because the answer to 41 went to the old connection.
  ASSERT_TRUE(PumpUntil(
      [&] { return listener.responses.size() == 1 && peer->state() == PeerState::Connected; },
      [&] { peer->Service(); }));
  ASSERT_TRUE(peer->Send(1, {}));
  ASSERT_TRUE(PumpUntil([&] { return listener.responses.size() == 2; }, [&] { peer->Service(); }));
  EXPECT_EQ(peer->state(), PeerState::Disconnected);
  EXPECT_TRUE(listener.diagnostics.empty());
}

TEST_F(PeerTest, TheHostTellsManyConnectionsApart) {
  RecordingListener listeners[3];
  // Declared after the listeners, so the peers are destroyed before the objects they report to.
  std::vector<std::unique_ptr<Peer>> peers;
  for (auto& listener : listeners) {
    peers.push_back(std::make_unique<Peer>(listener, Settings()));
    // Each client is fully connected before the next one dials, so handler_.connected[i] belongs
    // to peers[i]. The last check relies on that.
    ASSERT_TRUE(ConnectClient(*peers.back()));
  }
  ASSERT_EQ(handler_.connected.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    ParameterDictionary parameters;
    parameters.Add(50, std::int32_t{i});
    peers[i]->Send(4, parameters);
  }
  auto serviceAll = [&] {
    for (auto& peer : peers) peer->Service();
  };
  ASSERT_TRUE(PumpUntil([&] { return handler_.requests.size() == 3; }, serviceAll));
  ASSERT_TRUE(PumpUntil(
      [&] {
        for (auto& listener : listeners)
          if (listener.responses.empty()) return false;
        return true;
      },
      serviceAll));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(listeners[i].responses[0].parameters.GetInt(50), i);
  // Each request arrived under the connection of the peer that sent it.
  for (const auto& [connection, request] : handler_.requests)
    EXPECT_EQ(handler_.connected[*request.parameters.GetInt(50)], connection);
}

TEST(PeerAddressTest, AnUnresolvedHostIsLookedUpAgainAfterThePauseOnly) {
  RecordingListener listener;
  LinkSettings settings;
  // An hour's pause puts the second dial inside it, so only the first one looks the name up and
  // logs the failure. The .invalid domain is reserved and never resolves.
  settings.resolveRetry = std::chrono::hours(1);
  Peer peer(listener, settings);
  LogCapture log;
  const ServerPin pin{GenerateKeyPair().publicKey, "CloudServerKey"};
  EXPECT_FALSE(peer.Connect({"no-such-host.invalid", 5055}, pin));
  EXPECT_FALSE(peer.Connect({"no-such-host.invalid", 5055}, pin));
  EXPECT_EQ(log.Count("does not resolve"), 1);
  EXPECT_EQ(peer.state(), PeerState::Disconnected);
  EXPECT_TRUE(listener.diagnostics.empty());
}

TEST(PeerAddressTest, EndpointsParseHostAndPort) {
  EXPECT_EQ(Endpoint::Parse("127.0.0.1:5055"), (Endpoint{"127.0.0.1", 5055}));
  EXPECT_EQ(Endpoint::Parse("game.example:1"), (Endpoint{"game.example", 1}));
  // The port must be 1 to 65535 with nothing after it: 0 and 65536 lie just outside, and "12x"
  // starts as a number but does not end as one.
  for (const char* bad : {"", "host", ":5055", "host:", "host:0", "host:65536", "host:12x"})
    EXPECT_EQ(Endpoint::Parse(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace engine::link
