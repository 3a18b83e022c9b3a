#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/link/Host.h"
#include "engine/link/Peer.h"

namespace engine::link::testing_support {

// What a client peer reported, in order.
struct RecordingListener : PeerListener {
  std::vector<OperationResponse> responses;
  std::vector<PeerState> states;
  std::vector<Diagnostic> diagnostics;
  // Runs after a response is recorded; may destroy or replace the peer.
  std::function<void(const OperationResponse&)> onResponse;

  void OnOperationResponse(const OperationResponse& response) override {
    responses.push_back(response);
    if (onResponse) onResponse(response);
  }
  void OnStatusChanged(PeerState state) override { states.push_back(state); }
  void OnDiagnostic(const Diagnostic& diagnostic) override { diagnostics.push_back(diagnostic); }

  int Count(DiagnosticKind kind) const {
    int n = 0;
    for (const Diagnostic& d : diagnostics) n += d.kind == kind ? 1 : 0;
    return n;
  }
};

// A server that answers every request with return code 0 and the request's own parameters.
struct EchoHandler : HostHandler {
  Host* host = nullptr;
  std::vector<ConnectionId> connected;
  std::vector<ConnectionId> disconnected;
  std::vector<std::pair<ConnectionId, OperationRequest>> requests;
  bool echo = true;

  void OnConnected(ConnectionId connection) override { connected.push_back(connection); }
  void OnDisconnected(ConnectionId connection) override { disconnected.push_back(connection); }
  void OnRequest(ConnectionId connection, const OperationRequest& request) override {
    requests.emplace_back(connection, request);
    if (echo) host->SendResponse(connection, {request.operationCode, 0, request.parameters});
  }
};

// One host on an ephemeral loopback port and the means to pump it with any client, from this
// one thread.
class LinkTest : public ::testing::Test {
 protected:
  LinkTest() : host_(GenerateKeyPair(), Settings()) {
    handler_.host = &host_;
    EXPECT_TRUE(host_.Listen(0));
    EXPECT_NE(host_.port(), 0);
  }

  static LinkSettings Settings() {
    LinkSettings settings;
    settings.connectTimeout = std::chrono::milliseconds(1500);
    return settings;
  }

  Endpoint Here() const { return {"127.0.0.1", host_.port()}; }
  ServerPin Pin() const { return {host_.publicKey(), "LocalServerKey"}; }

  // Services the host and `extra` until `done` holds; fails the test after a generous limit
  // (a safety net for a hang, not a timing check).
  bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& extra = {}) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      host_.Service(handler_);
      if (extra) extra();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  // Pumps a while without a goal, so late arrivals would show.
  void PumpFor(std::chrono::milliseconds span, const std::function<void()>& extra) {
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
      host_.Service(handler_);
      extra();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  bool ConnectClient(Peer& peer) {
    if (!peer.Connect(Here(), Pin())) return false;
    return PumpUntil([&] { return peer.state() == PeerState::Connected; }, [&] { peer.Service(); });
  }

  Host host_;
  EchoHandler handler_;
};

}  // namespace engine::link::testing_support
