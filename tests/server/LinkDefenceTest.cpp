/*
 * Runs a LocalServer on a loopback port and checks that links which replay old bytes, never sign
 * in or guess passwords do not crowd out a signed-in player. TapePlayer reaches the server over
 * bare ENet, while OtherPlayer opens a full link and sends operations. Server and clients advance
 * when they are serviced, so the tests pump them in turn. The fixture starts a default server; a
 * test that needs other limits calls Start again before it makes a client, since clients are built
 * from the running server or its port.
 */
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
  // `from`: the loopback address it sends from (all of 127/8 is this machine).
  explicit TapePlayer(std::uint16_t port, const char* from = "127.0.0.1") {
    // The port stays zero, so the system picks a free one and many tapes can send from the same
    // address at once.
    ENetAddress source{};
    enet_address_set_host_ip(&source, from);
    host_ = enet_host_create(&source, 1, 1, 0, 0);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    // This only queues the request. The connection is up when Pump sees the connect event, so a
    // test has to wait for connected before it sends.
    peer_ = enet_host_connect(host_, &address, 1, 0);
    // The connect request leaves now; a tape that is never pumped stays half-open.
    enet_host_flush(host_);
  }
  // Destroying the host frees its peer as well, so peer_ needs no release of its own. No
  // disconnect notice goes out to the server.
  ~TapePlayer() { enet_host_destroy(host_); }
  // A copy would hold the same host_ and destroy it a second time.
  TapePlayer(const TapePlayer&) = delete;
  TapePlayer& operator=(const TapePlayer&) = delete;

  // Handles what has arrived without blocking, since the timeout is 0, and stops when no event is
  // left or ENet reports an error. Servicing also sends the acknowledgements ENet owes, so a tape
  // has to be pumped to finish its handshake.
  void Pump() {
    ENetEvent event{};
    while (enet_host_service(host_, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) dropped = true;
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        ++received;
        // A received packet belongs to the receiver and leaks unless it is destroyed here.
        enet_packet_destroy(event.packet);
      }
    }
  }

  void Send(const Bytes& packet) {
    // ENet copies the bytes into the packet, so the caller keeps its own. Reliable packets on one
    // channel arrive in the order they were sent, which keeps a replayed tape in its recorded
    // order.
    enet_peer_send(peer_, 0,
                   enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(host_);
  }

  // Both flags latch: connected stays true after a drop, so a test can tell a link that was closed
  // from one that never opened.
  bool connected = false;
  bool dropped = false;
  // Counts packets and ignores their content. A value above zero before the first Send means that
  // the server spoke first.
  int received = 0;

 private:
  ENetHost* host_ = nullptr;
  // Points into memory owned by host_ and is valid only as long as the host is.
  ENetPeer* peer_ = nullptr;
};

class LinkDefenceTest : public ::testing::Test {
 protected:
  LinkDefenceTest() : store(":memory:") { Start({}, TestSettings()); }

  // Replaces the running server with one that has a new key pair and a new port. Clients made
  // earlier still point at the old server, so this comes before the first client. The store is
  // kept, so accounts registered before a restart are still in it.
  void Start(engine::link::HostLimits limits, ServerSettings settings) {
    // Without this the new server would be built while the old one still exists, because the right
    // side of the assignment runs first.
    server.reset();
    server = std::make_unique<LocalServer>(engine::link::GenerateKeyPair(), store, TestGameData(),
                                           settings, manual.Clock(), Link(), limits);
    // Port 0 asks the system for a free port; TapePlayer is then given it through server->port().
    EXPECT_TRUE(server->Listen(0));
  }

  // The server and the OtherPlayer clients share these settings.
  static engine::link::LinkSettings Link() {
    engine::link::LinkSettings settings;
    settings.connectTimeout = std::chrono::milliseconds(1500);
    return settings;
  }

  // Services the server, then the clients through extra, so that a client can pick up what the
  // server has just sent. The condition is tested first, so one that already holds returns at
  // once. The ten-second limit is real time and has nothing to do with manual, which no test here
  // moves. A timeout returns false and leaves the failure to the caller's ASSERT_TRUE.
  bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& extra = {}) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      server->Service();
      if (extra) extra();
      // A short pause keeps the loop from using a whole core while it waits for packets.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  void PumpFor(std::chrono::milliseconds span, const std::function<void()>& extra) {
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
      server->Service();
      extra();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  ManualClock manual;
  AccountStore store;
  // Declared after the clock and the store it is built from, so it is destroyed before them.
  std::unique_ptr<LocalServer> server;
};

TEST_F(LinkDefenceTest, ARecordedSessionReplayedOnANewConnectionReachesNoOperation) {
  ASSERT_EQ(server->game().accounts().Register("pilot", "pw"), ReturnCode::Success);
  // Recording starts before the client connects; otherwise the tape would lack the client's key
  // and the count of four below would not hold.
  server->Record(true);
  {
    // The block ends this client before the replay starts, so the tape plays on a connection of
    // its own.
    OtherPlayer victim(*server, Link());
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
  // Directions are as the server sees them: Received is what the client sent. The server's own
  // replies are no use on a tape that plays the client.
  for (const RawPacket& packet : server->packets()) {
    if (packet.direction == PacketDirection::Received) tape.push_back(packet.bytes);
  }
  ASSERT_EQ(tape.size(), 4u);  // the client's key, the hello, the login, the bag fetch
  // The recorded session has left arrivals of its own, so the replay is measured against this
  // number and not against zero.
  const std::size_t arrivalsBefore = server->arrivals().size();

  engine::LogCapture log;
  TapePlayer replay(server->port());
  // The bare transport connection is accepted and even greeted with a packet. The refusal under
  // test comes later, when the recorded bytes are sent.
  ASSERT_TRUE(
      PumpUntil([&] { return replay.connected && replay.received > 0; }, [&] { replay.Pump(); }));
  for (const Bytes& packet : tape) replay.Send(packet);
  // Waits for either outcome. If a replayed operation did arrive, the wait would end at once and
  // the expectation below would report it, instead of a ten-second timeout.
  ASSERT_TRUE(
      PumpUntil([&] { return replay.dropped || server->arrivals().size() > arrivalsBefore; },
                [&] { replay.Pump(); }));

  EXPECT_EQ(server->arrivals().size(), arrivalsBefore);
  EXPECT_TRUE(server->host().Connections().empty());
  // Four packets are replayed, yet one warning is expected for the whole tape.
  EXPECT_EQ(log.Count("link:", engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("does not open", engine::LogLevel::Warning));
}

// Carries the same parameters as the recorded login above, with the password left to the caller so
// that a test can send a wrong one.
engine::link::ParameterDictionary Login(const std::string& name, const std::string& password) {
  engine::link::ParameterDictionary p;
  p.Add(OtherPlayer::Key(ParameterCode::Username), name);
  p.Add(OtherPlayer::Key(ParameterCode::Password), password);
  p.Add(OtherPlayer::Key(ParameterCode::Version), 0.5f);
  return p;
}

engine::link::ParameterDictionary BagOf(int userId) {
  engine::link::ParameterDictionary p;
  p.Add(OtherPlayer::Key(ParameterCode::UserID), std::int32_t{userId});
  return p;
}

TEST_F(LinkDefenceTest, ALinkThatNeverSignsInIsClosedAtItsDeadlineAndASignedInOneStays) {
  engine::link::HostLimits limits;
  limits.signInDeadline = std::chrono::milliseconds(300);
  Start(limits, TestSettings());
  OtherPlayer player(*server, Link());
  // SignUp gives back the user id, and 0 stands for failure.
  const int id = player.SignUp("ann");
  ASSERT_NE(id, 0);
  OtherPlayer idle(*server, Link());
  ASSERT_TRUE(idle.Connect());

  engine::LogCapture log;
  // Both clients are serviced on each turn: idle so that it notices the close, player so that its
  // link is kept up meanwhile.
  ASSERT_TRUE(PumpUntil([&] { return idle.state() == engine::link::PeerState::Disconnected; },
                        [&] {
                          idle.Service();
                          player.Service();
                        }));
  // The player's link is older than the idle one and so has outlived the same 300 ms, yet only one
  // link is reported.
  EXPECT_EQ(log.Count("did not sign in in time", engine::LogLevel::Warning), 1);
  const auto bag = player.Call(OperationCode::GetBag, BagOf(id));
  ASSERT_TRUE(bag);
  EXPECT_EQ(bag->returnCode, 0);
}

TEST_F(LinkDefenceTest, OneAddressCannotFillTheServerEvenWithHalfOpenLinks) {
  engine::link::HostLimits limits;
  // Twelve requests would fill all eight slots. With three links per address the flood holds three
  // at most, and five slots are left for others.
  limits.slots = 8;
  limits.linksPerAddress = 3;
  Start(limits, TestSettings());
  std::vector<std::unique_ptr<TapePlayer>> flood;
  // Each constructor flushes its request before the server is serviced again, so the flood is
  // already waiting when the player's request comes in.
  for (int i = 0; i < 12; ++i) flood.push_back(std::make_unique<TapePlayer>(server->port()));
  // The flood is never pumped: its links stay half-open. A player from elsewhere still gets in.
  TapePlayer player(server->port(), "127.0.0.2");
  ASSERT_TRUE(PumpUntil([&] { return player.received > 0; }, [&] { player.Pump(); }));
  EXPECT_TRUE(player.connected);
}

TEST_F(LinkDefenceTest, WhenSlotsRunShortTheOldestLinkNotSignedInGivesWay) {
  engine::link::HostLimits limits;
  limits.slots = 8;
  // Seven links are opened in all, so a cap of eight per address cannot be what closes one.
  limits.linksPerAddress = 8;
  limits.spareSlots = 2;
  Start(limits, TestSettings());
  std::vector<std::unique_ptr<OtherPlayer>> players;
  // Captures the vector by reference, so players added later are serviced too.
  const auto pumpAll = [&] {
    for (auto& p : players) p->Service();
  };
  for (const char* name : {"ann", "bob"}) {
    players.push_back(std::make_unique<OtherPlayer>(*server, Link()));
    ASSERT_NE(players.back()->SignUp(name), 0);
  }
  engine::LogCapture log;
  // Four waiting at the login form leave two slots free; the fifth makes it one.
  for (int i = 0; i < 5; ++i) {
    players.push_back(std::make_unique<OtherPlayer>(*server, Link()));
    // Each link is up before the next one starts, so the index in players is also the order of
    // age.
    ASSERT_TRUE(players.back()->Connect());
    pumpAll();
  }
  // Two signed-in and five waiting players use seven of eight slots. One free slot is below the
  // two to be spared, so a link has to go. Indexes 0 and 1 are older but signed in, which makes
  // index 2 the oldest that may be closed.
  ASSERT_TRUE(PumpUntil(
      [&] { return players[2]->state() == engine::link::PeerState::Disconnected; }, pumpAll));
  EXPECT_EQ(log.Count("slots ran short", engine::LogLevel::Warning), 1);
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (i == 2) continue;
    EXPECT_EQ(players[i]->state(), engine::link::PeerState::Connected) << i;
  }
  EXPECT_NE(players[0]->Call(OperationCode::GetBag, BagOf(players[0]->id)), std::nullopt);
}

TEST_F(LinkDefenceTest, AWrongPasswordFloodDoesNotStarveASignedInPlayer) {
  // Real hashes, so each wrong password costs what it costs in play.
  ServerSettings settings;
  settings.passwordCost = PasswordCost::Interactive();
  Start({}, settings);
  OtherPlayer player(*server, Link());
  const int id = player.SignUp("ann");
  ASSERT_NE(id, 0);
  std::vector<std::unique_ptr<OtherPlayer>> flood;
  for (int i = 0; i < 4; ++i) {
    flood.push_back(std::make_unique<OtherPlayer>(*server, Link()));
    ASSERT_TRUE(flood.back()->Connect());
  }
  // Post does not wait for the reply, so all four guesses are on their way before the player asks
  // for anything. Call would run them one after another.
  for (auto& guesser : flood) guesser->Post(OperationCode::Login, Login("ann", "guess"));
  // Not just a count: it also services the guessers, whose replies would not be picked up
  // otherwise. The loop below therefore calls it on every turn.
  const auto floodAnswered = [&] {
    std::size_t answered = 0;
    for (auto& guesser : flood) {
      guesser->Service();
      answered += guesser->replies().size();
    }
    return answered;
  };
  // While the guesses are checked the player's requests keep being answered.
  int served = 0;
  // Each turn is one full request and reply for the player, so served counts answers received
  // while at least one guess was still open.
  while (floodAnswered() < flood.size()) {
    const auto bag = player.Call(OperationCode::GetBag, BagOf(id));
    ASSERT_TRUE(bag);
    ++served;
  }
  // Were the hashes checked on the serving thread, the player's requests would queue behind all
  // four and it would get one reply at most. How many more it gets depends on how fast this
  // build serves a request beside a hash (a sanitized build serves far fewer), so the bar is low.
  EXPECT_GE(served, 5);
  for (auto& guesser : flood) {
    EXPECT_EQ(guesser->replies().front().returnCode, static_cast<int>(ReturnCode::Failed));
  }
}

TEST_F(LinkDefenceTest, RepeatedWrongPasswordsEndInARefusalButTheNameStillSignsIn) {
  ServerSettings settings = TestSettings();
  // Keeps the delay that follows a failed attempt tiny, so the loop of wrong guesses stays quick.
  settings.signInLimits.firstDelay = std::chrono::milliseconds(1);
  Start({}, settings);
  ASSERT_EQ(server->game().accounts().Register("ann", "pw"), ReturnCode::Success);
  OtherPlayer guesser(*server, Link());
  ASSERT_TRUE(guesser.Connect());
  engine::LogCapture log;
  // The extra turn goes one past the attempts allowed on a connection. With a limit of 5, for
  // example, i runs from 0 to 5 and the sixth guess is the one over it.
  for (int i = 0; i < settings.signInLimits.connectionAttempts + 1; ++i) {
    const auto reply = guesser.Call(OperationCode::Login, Login("ann", "guess"));
    ASSERT_TRUE(reply);
    // The refused attempt carries the same return code as a wrong password, so the client cannot
    // tell them apart by the code. The log line below is what shows the refusal.
    EXPECT_EQ(reply->returnCode, static_cast<int>(ReturnCode::Failed));
  }
  EXPECT_EQ(log.Count("too many failed attempts", engine::LogLevel::Warning), 1);
  // The owner of the name, on a link of their own, is slowed at most, never refused.
  OtherPlayer owner(*server, Link());
  ASSERT_TRUE(owner.Connect());
  const auto reply = owner.Call(OperationCode::Login, Login("ann", "pw"));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->returnCode, 0);
}

TEST_F(LinkDefenceTest, ARegistrationOfATakenNameIsRefusedWithoutAHash) {
  ASSERT_EQ(server->game().accounts().Register("ann", "pw"), ReturnCode::Success);
  OtherPlayer other(*server, Link());
  ASSERT_TRUE(other.Connect());
  engine::link::ParameterDictionary p;
  p.Add(OtherPlayer::Key(ParameterCode::Username), std::string("ann"));
  p.Add(OtherPlayer::Key(ParameterCode::Password), std::string("pw2"));
  p.Add(OtherPlayer::Key(ParameterCode::Robot), WriteRecord(Robot{}));
  p.Add(OtherPlayer::Key(ParameterCode::Bag), WriteRecord(Bag{}));
  p.Add(OtherPlayer::Key(ParameterCode::ItemList), std::string("[]"));
  other.Post(OperationCode::Register, p);
  EXPECT_EQ(server->passwordChecksPending(), 0u);
  const auto reply = other.Call(OperationCode::Register, p);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->returnCode, static_cast<int>(ReturnCode::Failed));
}

}  // namespace
}  // namespace kestrom::server
