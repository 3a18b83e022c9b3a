#include "game/net/ServerLink.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/net/ServerEngine.h"

namespace kestrom {

class ServerLink::Forwarder : public engine::link::PeerListener {
 public:
  explicit Forwarder(ServerLink& link) : link_(link) {}

  void OnOperationResponse(const engine::link::OperationResponse& response) override {
    if (ServerEngine* engine = link_.instance) {
      engine->OnOperationResponse(response);
    } else {
      engine::LogWarning("server link: a response arrived with no connection object; dropped");
    }
  }
  void OnStatusChanged(engine::link::PeerState state) override {
    if (ServerEngine* engine = link_.instance) engine->OnStatusChanged(state);
  }
  void OnDiagnostic(const engine::link::Diagnostic& diagnostic) override {
    if (ServerEngine* engine = link_.instance) {
      engine->OnDiagnostic(diagnostic);
    } else {
      engine::LogWarning("server link: {}", diagnostic.text);
    }
  }

 private:
  ServerLink& link_;
};

ServerLink::ServerLink(ServerEndpoints endpoints, engine::link::LinkSettings settings)
    : endpoints_(std::move(endpoints)),
      settings_(settings),
      forwarder_(std::make_unique<Forwarder>(*this)) {}

ServerLink::~ServerLink() {
  DropPeer();
}

ServerLink* ServerLink::Of(const engine::World& world) {
  return world.GetService<ServerLink>();
}

engine::link::Peer& ServerLink::ReplacePeer() {
  // The old peer may be the one whose callback is running; it promises that destroying it from
  // there is safe.
  if (peer_) peer_->Disconnect();
  peer_ = std::make_unique<engine::link::Peer>(*forwarder_, settings_);
  return *peer_;
}

void ServerLink::DropPeer() {
  if (peer_ && peer_->state() == engine::link::PeerState::Connected) peer_->Disconnect();
  peer_.reset();
}

}  // namespace kestrom
