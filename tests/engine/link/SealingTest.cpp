/*
 * Checks what sealing gives the client: names and passwords cannot be read on the wire, a server
 * with another key is refused, and a message that was replayed, reordered, altered or left
 * unsealed ends the link. It also separates a broken seal, which drops the link, from a properly
 * sealed message that does not decode, which costs only that message. Three means are used: a
 * relay that records datagrams, a host that sends prepared packets raw, and a bare ENet client
 * without the key exchange.
 */
#include <arpa/inet.h>
#include <enet/enet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "LinkFixture.h"
#include "engine/link/SealedChannel.h"
#include "engine/link/WireCodec.h"

namespace engine::link {
namespace {

using testing_support::LinkTest;
using testing_support::RecordingListener;
using Bytes = std::vector<std::uint8_t>;

// A plain UDP relay between a client and the host that keeps a copy of every datagram: what an
// observer on the network would see.
class CapturingRelay {
 public:
  // One socket faces the client and the other the host, so the host sees the relay's second socket
  // as its client. Address and port are stored in network byte order, as the socket calls expect.
  explicit CapturingRelay(std::uint16_t serverPort) {
    clientSide_ = Bound();
    serverSide_ = Bound();
    server_.sin_family = AF_INET;
    server_.sin_port = htons(serverPort);
    server_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  }
  ~CapturingRelay() {
    ::close(clientSide_);
    ::close(serverSide_);
  }

  std::uint16_t port() const {
    // The sockets are bound to port 0, so the port the system chose has to be asked for.
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(clientSide_, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
  }

  void Pump() {
    // Larger than any UDP payload, so no datagram is cut short.
    std::uint8_t buffer[65536];
    for (;;) {
      sockaddr_in from{};
      socklen_t length = sizeof from;
      // The call does not block: with nothing waiting it returns -1 and the loop ends, which lets
      // the relay share one thread with both ends.
      const ssize_t n = ::recvfrom(clientSide_, buffer, sizeof buffer, MSG_DONTWAIT,
                                   reinterpret_cast<sockaddr*>(&from), &length);
      if (n <= 0) break;
      // The client's address is known only from its datagrams. Since the client speaks first, it
      // is set before any reply has to be passed back.
      client_ = from;
      seen_.emplace_back(buffer, buffer + n);
      ::sendto(serverSide_, buffer, n, 0, reinterpret_cast<const sockaddr*>(&server_),
               sizeof server_);
    }
    for (;;) {
      const ssize_t n = ::recv(serverSide_, buffer, sizeof buffer, MSG_DONTWAIT);
      if (n <= 0) break;
      seen_.emplace_back(buffer, buffer + n);
      ::sendto(clientSide_, buffer, n, 0, reinterpret_cast<const sockaddr*>(&client_),
               sizeof client_);
    }
  }

  // Whether any datagram, in either direction, holds `text` as plain bytes.
  bool Saw(std::string_view text) const {
    return std::any_of(seen_.begin(), seen_.end(), [&](const Bytes& datagram) {
      return std::search(datagram.begin(), datagram.end(), text.begin(), text.end()) !=
             datagram.end();
    });
  }
  std::size_t datagrams() const { return seen_.size(); }

 private:
  static int Bound() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    // The zeroed port asks the system for any free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return fd;
  }

  int clientSide_ = -1;
  int serverSide_ = -1;
  sockaddr_in server_{};
  sockaddr_in client_{};
  std::vector<Bytes> seen_;
};

using SealingTest = LinkTest;

TEST_F(SealingTest, NoNameOrPasswordTravelsInClear) {
  CapturingRelay relay(host_.port());
  RecordingListener listener;
  Peer peer(listener, Settings());
  // The client dials the relay but pins the host's key. The handshake still succeeds, because the
  // pin is about the key and not the address.
  ASSERT_TRUE(peer.Connect({"127.0.0.1", relay.port()}, Pin()));
  auto pump = [&] {
    // The first relay pass brings the client what the host sent; the second forwards what the
    // client has just produced, so no turn is lost.
    relay.Pump();
    peer.Service();
    relay.Pump();
  };
  ASSERT_TRUE(PumpUntil([&] { return peer.state() == PeerState::Connected; }, pump));
  ParameterDictionary login;
  login.Add(0, std::string("robotfan"));
  login.Add(1, std::string("hunter2-秘密"));
  login.Add(26, 0.5f);
  ASSERT_TRUE(peer.Send(0, login));
  ASSERT_TRUE(PumpUntil([&] { return !listener.responses.empty(); }, pump));
  // The handler echoes the parameters, so the password has crossed the relay in both directions
  // before the capture is searched.
  EXPECT_EQ(listener.responses[0].parameters.GetString(1), "hunter2-秘密");

  // Guards the checks below, which would also pass if no traffic had gone through the relay.
  EXPECT_GT(relay.datagrams(), 4u);
  for (std::string_view secret : {"Kestrom", "robotfan", "hunter2", "秘密"})
    EXPECT_FALSE(relay.Saw(secret)) << secret;
}

TEST_F(SealingTest, AnotherServerKeyIsRefusedUntilThePinChanges) {
  RecordingListener listener;
  Peer peer(listener, Settings());
  const ServerPin wrong{GenerateKeyPair().publicKey, "LocalServerKey"};
  ASSERT_TRUE(peer.Connect(Here(), wrong));
  ASSERT_TRUE(PumpUntil([&] { return !listener.diagnostics.empty(); }, [&] { peer.Service(); }));
  // Keeps servicing after the refusal, so that a second diagnostic would show up.
  PumpFor(std::chrono::milliseconds(50), [&] { peer.Service(); });
  ASSERT_EQ(listener.diagnostics.size(), 1u);
  // Refers into the listener's vector, so it holds only until another diagnostic is recorded. It
  // is used up before the peer is serviced again.
  const Diagnostic& refusal = listener.diagnostics[0];
  EXPECT_EQ(refusal.kind, DiagnosticKind::ServerKeyMismatch);
  for (const std::string& part : {Here().ToString(), Fingerprint(host_.publicKey()),
                                  Fingerprint(wrong.key), std::string("LocalServerKey")})
    EXPECT_NE(refusal.text.find(part), std::string::npos) << part << " in " << refusal.text;
  EXPECT_EQ(peer.state(), PeerState::Disconnected);
  EXPECT_EQ(peer.refusedServerKey(), host_.publicKey());
  EXPECT_TRUE(handler_.connected.empty());

  // The peer remembers the refused key. The same pin fails at once, a different pin may dial, and
  // a successful connection leaves no refused key behind.
  EXPECT_FALSE(peer.Connect(Here(), wrong)) << "no redial with the refused pin";
  ASSERT_TRUE(peer.Connect(Here(), Pin())) << "a changed pin dials again";
  ASSERT_TRUE(
      PumpUntil([&] { return peer.state() == PeerState::Connected; }, [&] { peer.Service(); }));
  EXPECT_EQ(peer.refusedServerKey(), std::nullopt);
}

// How a tampering server sends two responses it sealed in order.
struct Tamper {
  const char* name;
  std::function<std::vector<Bytes>(Bytes first, Bytes second)> packets;
};

class TamperTest : public LinkTest, public testing::WithParamInterface<Tamper> {};

TEST_P(TamperTest, ASealedMessageOutOfLineDropsTheLinkWithOneDiagnostic) {
  RecordingListener listener;
  Peer peer(listener, Settings());
  ASSERT_TRUE(ConnectClient(peer));
  const ConnectionId connection = handler_.connected.at(0);
  // Both are sealed in order before anything is sent, and SendRaw then passes on the bytes as
  // given. The host's side of the channel is in step; only what arrives is out of line.
  auto first = host_.SealResponse(connection, {4, 0, {}});
  auto second = host_.SealResponse(connection, {5, 0, {}});
  ASSERT_TRUE(first && second);
  for (const Bytes& packet : GetParam().packets(*first, *second))
    ASSERT_TRUE(host_.SendRaw(connection, packet));
  ASSERT_TRUE(
      PumpUntil([&] { return peer.state() == PeerState::Disconnected; }, [&] { peer.Service(); }));
  PumpFor(std::chrono::milliseconds(50), [&] { peer.Service(); });
  EXPECT_EQ(listener.diagnostics.size(), 1u);
  EXPECT_EQ(listener.Count(DiagnosticKind::SealBroken), 1);
  // Whatever came before the fault was delivered; nothing after it.
  for (const OperationResponse& response : listener.responses) EXPECT_EQ(response.operationCode, 4);
  // The peer may dial again at once: the pin was right.
  EXPECT_TRUE(peer.Connect(Here(), Pin()));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, TamperTest,
    testing::Values(Tamper{"replay",
                           [](Bytes a, Bytes) {
                             // The first copy is genuine and may be delivered; the second is the
                             // one that breaks the link.
                             return std::vector<Bytes>{a, a};
                           }},
                    Tamper{"reorder",
                           [](Bytes a, Bytes b) {
                             // The link breaks on the very first packet, so the valid one behind
                             // it must not be delivered either.
                             return std::vector<Bytes>{b, a};
                           }},
                    Tamper{"flipped byte",
                           [](Bytes a, Bytes) {
                             // Works on the lambda's own copy and flips the lowest bit of the last
                             // byte.
                             a.back() ^= 0x01;
                             return std::vector<Bytes>{a};
                           }},
                    Tamper{"plaintext response",
                           [](Bytes, Bytes) {
                             return std::vector<Bytes>{EncodeResponse({4, 0, {}})};
                           }}),
    [](const testing::TestParamInfo<Tamper>& info) {
      std::string name = info.param.name;
      // Test names may not hold spaces, so "flipped byte" becomes "flipped_byte".
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST_F(SealingTest, AnAuthenticMessageThatDoesNotDecodeIsDroppedAndTheLinkStays) {
  RecordingListener listener;
  LinkSettings settings = Settings();
  // Only the peer gets this limit. A text of 600 characters is over it, while the host can still
  // seal and send the message.
  settings.maxMessageBytes = 512;
  Peer peer(listener, settings);
  ASSERT_TRUE(ConnectClient(peer));
  const ConnectionId connection = handler_.connected.at(0);
  Bytes trailing = EncodeResponse({4, 0, {}});
  trailing.push_back(0);
  ParameterDictionary big;
  big.Add(9, std::string(600, 'x'));
  // Three different reasons to reject: a byte too many, a well-formed request where a client
  // expects responses, and a message over the size limit.
  const std::vector<Bytes> malformed = {trailing, EncodeRequest({4, {}}),
                                        EncodeResponse({9, 0, big})};
  for (const Bytes& plain : malformed) {
    const auto sealed = host_.SealPlain(connection, plain);
    ASSERT_TRUE(sealed);
    ASSERT_TRUE(host_.SendRaw(connection, *sealed));
  }
  // Sent last on purpose. Packets arrive in order, so once this response is in, the three before
  // it have been handled and the counts are final.
  ASSERT_TRUE(host_.SendResponse(connection, {10, 0, {}}));
  ASSERT_TRUE(PumpUntil([&] { return !listener.responses.empty(); }, [&] { peer.Service(); }));
  EXPECT_EQ(listener.Count(DiagnosticKind::MalformedMessage), 3);
  EXPECT_EQ(listener.diagnostics.size(), 3u);
  ASSERT_EQ(listener.responses.size(), 1u);
  EXPECT_EQ(listener.responses[0].operationCode, 10);
  EXPECT_EQ(peer.state(), PeerState::Connected);
}

// A bare ENet client that skips the key exchange is dropped without its request being seen.
TEST_F(SealingTest, ABareEnetClientSendingPlaintextIsDropped) {
  struct Bare {
    const char* name;
    bool sendsKey;
  };
  for (const Bare& bare : {Bare{"plaintext first", false}, Bare{"plaintext after a key", true}}) {
    ENetHost* client = enet_host_create(nullptr, 1, 1, 0, 0);
    ASSERT_NE(client, nullptr);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = host_.port();
    ENetPeer* toServer = enet_host_connect(client, &address, 1, 0);
    bool connected = false;
    bool dropped = false;
    auto pumpClient = [&] {
      ENetEvent event{};
      while (enet_host_service(client, &event, 0) > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
          connected = true;
          if (bare.sendsKey) {
            // In the second case the key frame is valid, so the host is dropping the client for
            // the plaintext that follows in place of a sealed hello.
            const Bytes key = KeyFrame(FrameType::ClientKey, GenerateKeyPair().publicKey);
            enet_peer_send(toServer, 0,
                           enet_packet_create(key.data(), key.size(), ENET_PACKET_FLAG_RELIABLE));
          }
          ParameterDictionary login;
          login.Add(0, std::string("robotfan"));
          const Bytes plain = EncodeRequest({0, login});
          enet_peer_send(toServer, 0,
                         enet_packet_create(plain.data(), plain.size(), ENET_PACKET_FLAG_RELIABLE));
        }
        // A received packet belongs to the caller and must be destroyed, even though its content
        // is ignored here.
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) dropped = true;
      }
    };
    // Non-fatal checks from here on, so that the client host is destroyed even when one fails.
    EXPECT_TRUE(PumpUntil([&] { return dropped; }, pumpClient)) << bare.name;
    // ENet also reports a disconnect when a connection attempt fails. This shows that the client
    // got through first and was dropped afterwards.
    EXPECT_TRUE(connected) << bare.name;
    EXPECT_TRUE(handler_.requests.empty()) << bare.name;
    EXPECT_TRUE(handler_.connected.empty()) << bare.name;
    enet_host_destroy(client);
  }
}

}  // namespace
}  // namespace engine::link
