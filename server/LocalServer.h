#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/link/Host.h"
#include "engine/link/LinkKeys.h"
#include "engine/link/LinkSettings.h"
#include "server/Faults.h"
#include "server/GameServer.h"
#include "server/PasswordWorkers.h"

namespace kestrom::server {

// A request as it arrived, for tests to read.
struct Arrival {
  ConnectionId connection = 0;
  std::uint8_t operationCode = 0;
  ParameterDictionary parameters;
};

// A packet as it travelled (sealed).
struct RawPacket {
  ConnectionId connection = 0;
  engine::link::PacketDirection direction = engine::link::PacketDirection::Received;
  std::vector<std::uint8_t> bytes;
};

// The local game server on the link: a listening host on 127.0.0.1, the game's operations and
// the fault plan. Everything happens inside `Service`, on the caller's thread, so a test pumps
// it from the same thread as the client.
class LocalServer : private engine::link::HostHandler {
 public:
  LocalServer(engine::link::KeyPair keys, AccountStore& store, const GameData& data,
              ServerSettings settings, ServerClock clock, engine::link::LinkSettings link = {},
              engine::link::HostLimits limits = {});
  ~LocalServer() override;

  // Port 0 picks a free one; read it back with port().
  bool Listen(std::uint16_t port);
  std::uint16_t port() const { return host_.port(); }
  const engine::link::PublicKey& publicKey() const { return host_.publicKey(); }

  // Takes what arrived, answers, and sends the held replies that are due. Waits up to `wait`
  // for the first arrival; never longer than a millisecond while password checks are under
  // way, so their answers go out at once.
  void Service(std::chrono::milliseconds wait = std::chrono::milliseconds(0));
  // Password checks not yet answered.
  std::size_t passwordChecksPending() const { return workers_.pending(); }

  GameServer& game() { return game_; }
  // Replies held back by a delay, not yet sent.
  std::size_t heldCount() const { return held_.size(); }
  FaultPlan& faults() { return faults_; }
  engine::link::Host& host() { return host_; }

  // Requests and packets seen so far, when recording is on (tests).
  void Record(bool on);
  const std::vector<Arrival>& arrivals() const { return arrivals_; }
  const std::vector<RawPacket>& packets() const { return packets_; }
  void ClearRecords();

 private:
  struct Held {
    ConnectionId connection;
    double due;
    engine::link::OperationResponse response;
  };

  void OnConnected(ConnectionId connection) override;
  void OnRequest(ConnectionId connection, const engine::link::OperationRequest& request) override;
  void OnDisconnected(ConnectionId connection) override;

  void Answer(ConnectionId connection, engine::link::OperationResponse response,
              std::optional<Fault> fault);
  void SendSealed(ConnectionId connection, const engine::link::OperationResponse& response);

  engine::link::Host host_;
  PasswordWorkers workers_;
  GameServer game_;
  FaultPlan faults_;
  ServerClock clock_;
  std::vector<Held> held_;
  // Per connection: the last sealed reply (to replay) and one held back (to swap).
  std::map<ConnectionId, std::vector<std::uint8_t>> lastSealed_;
  std::map<ConnectionId, std::vector<std::uint8_t>> swapped_;
  bool recording_ = false;
  std::vector<Arrival> arrivals_;
  std::vector<RawPacket> packets_;
};

}  // namespace kestrom::server
