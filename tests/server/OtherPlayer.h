/*
 * Drives a second account against a LocalServer by speaking the protocol through a peer of its
 * own. Responses come in through the listener callback, which appends them to one list shared by
 * waiting and non-waiting sends. Waiting means servicing the peer and the server in turn until a
 * condition holds. SignUp makes the connection itself, so a test can start there; Post pumps
 * neither side, so the test services both afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/link/Peer.h"
#include "game/records/ProtocolCodes.h"
#include "game/records/RecordCodec.h"
#include "game/records/User.h"
#include "server/LocalServer.h"

namespace kestrom::server {

// A second player on its own peer, speaking the protocol directly: for the tests where two
// accounts meet (friends, arenas). Each call services this peer and the server until its reply
// is in.
class OtherPlayer : public engine::link::PeerListener {
 public:
  OtherPlayer(LocalServer& server, engine::link::LinkSettings settings)
      : server_(server), peer_(*this, settings) {}

  void OnOperationResponse(const engine::link::OperationResponse& response) override {
    replies_.push_back(response);
  }
  void OnStatusChanged(engine::link::PeerState) override {}
  void OnDiagnostic(const engine::link::Diagnostic&) override {}

  bool Connect() {
    peer_.Connect({"127.0.0.1", server_.port()}, {server_.publicKey(), "test"});
    return Pump([&] { return peer_.state() == engine::link::PeerState::Connected; });
  }

  std::optional<engine::link::OperationResponse> Call(OperationCode code,
                                                      const engine::link::ParameterDictionary& p) {
    // Drops what earlier sends gathered, so the front reply is one that came in after this point.
    // Its operation code is not compared, so replies to earlier posts must be in before this is
    // called.
    replies_.clear();
    peer_.Send(static_cast<std::uint8_t>(code), p);
    if (!Pump([&] { return !replies_.empty(); })) return std::nullopt;
    return replies_.front();
  }

  // Sends without waiting; the replies gather in `replies()`.
  void Post(OperationCode code, const engine::link::ParameterDictionary& p) {
    peer_.Send(static_cast<std::uint8_t>(code), p);
  }
  void Service() { peer_.Service(); }
  const std::vector<engine::link::OperationResponse>& replies() const { return replies_; }
  engine::link::PeerState state() const { return peer_.state(); }

  // Registers and logs in; the account's id, 0 on a refusal.
  int SignUp(const std::string& name) {
    if (!Connect()) return 0;
    engine::link::ParameterDictionary credentials;
    credentials.Add(Key(ParameterCode::Username), name);
    credentials.Add(Key(ParameterCode::Password), std::string("pw"));
    // The account is made directly on the server object; only the login travels over the link. A
    // refusal here ends the sign-up before anything is sent.
    if (server_.game().accounts().Register(name, "pw") != ReturnCode::Success) return 0;
    credentials.Add(Key(ParameterCode::Version), 0.5f);
    const auto reply = Call(OperationCode::Login, credentials);
    if (!reply || reply->returnCode != 0) return 0;
    const auto user = reply->parameters.GetString(Key(ParameterCode::User));
    const Result<User> record = user ? ReadRecord<User>(*user) : Result<User>(ReadError{"none"});
    // A reply with a missing or unreadable user record also ends as 0.
    id = record ? record.value().ID : 0;
    return id;
  }

  static std::uint8_t Key(ParameterCode code) { return static_cast<std::uint8_t>(code); }

  int id = 0;

 private:
  template <typename Done>
  bool Pump(Done done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the clock, so one that already holds succeeds without
    // servicing either side.
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      peer_.Service();
      server_.Service();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  LocalServer& server_;
  engine::link::Peer peer_;
  std::vector<engine::link::OperationResponse> replies_;
};

}  // namespace kestrom::server
