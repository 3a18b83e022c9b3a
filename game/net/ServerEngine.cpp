/*
 * Keeps one connection object per world and drives its peer. The first object to wake claims the
 * ServerLink's instance slot, and later ones destroy themselves. Each frame the claimant either
 * services the peer or, when it is disconnected, dials the server chosen by serverType. Replies
 * come in through the link's forwarder and go to the Request that registered under their operation
 * code. The map holds plain pointers, so a request must take itself out before it dies.
 */
#include "game/net/ServerEngine.h"

#include "engine/assets/SceneManager.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "game/common/ComponentOn.h"
#include "game/common/DeviceOf.h"
#include "game/net/Request.h"
#include "game/net/ServerLink.h"
#include "game/records/ProtocolTable.h"
#include "game/shell/UIManager.h"

namespace kestrom {

namespace {

constexpr const char* kApplication = "Kestrom";

enum Refusal { kNone = 0, kNoEndpoint = 1, kNoPin = 2, kNoLink = 3 };

}  // namespace

void ServerEngine::Describe(engine::ComponentDescriptor<ServerEngine>& d) {
  d.Field("serverType", &ServerEngine::serverType)
      .Field("uiManager", &ServerEngine::uiManager)
      .Operation("Reconnect", &ServerEngine::Reconnect);
}

KESTROM_REGISTER_COMPONENT(ServerEngine);

ServerLink* ServerEngine::Link() const {
  return ServerLink::Of(world());
}

ServerEngine* ServerEngine::Instance(const engine::World& world) {
  const ServerLink* link = ServerLink::Of(world);
  return link ? link->instance : nullptr;
}

engine::link::Peer* ServerEngine::Peer(const engine::World& world) {
  const ServerLink* link = ServerLink::Of(world);
  return link ? link->peer() : nullptr;
}

void ServerEngine::OnCreate() {
  ServerLink* link = Link();
  if (!link) {
    engine::LogInfo("ServerEngine: this world has no server link; nothing is dialled");
    return;
  }
  // The slot is claimed in OnCreate, ahead of any Update, because Update, Reconnect and OnDestroy
  // do their work only for the object that holds it.
  if (!link->instance) {
    link->instance = this;
    if (auto* scenes = world().GetService<engine::SceneManager>())
      scenes->KeepAcrossScenes(object());
    return;
  }
  if (link->instance != this) world().Destroy(object());
}

void ServerEngine::Start() {
  if (auto* device = DeviceOf(world())) device->SetScreenNeverSleeps(true);
}

void ServerEngine::Update() {
  ServerLink* link = Link();
  // Stops an object without a link, and a duplicate that has not been destroyed yet, from driving
  // the shared peer.
  if (!link || link->instance != this) return;
  engine::link::Peer* peer = link->peer();
  // Null on the first frame and after a DropPeer; the new peer then goes through the same state
  // check below.
  if (!peer) peer = &link->ReplacePeer();
  // Tests for Disconnected rather than for Connected, so that a peer still connecting is serviced
  // and not dialled over.
  if (peer->state() != engine::link::PeerState::Disconnected) {
    peer->Service();
    return;
  }
  Dial();
}

void ServerEngine::Dial() {
  ServerLink* link = Link();
  engine::link::Peer* peer = link ? link->peer() : nullptr;
  if (!peer) return;
  const ServerEndpoints& endpoints = link->endpoints();
  // Server kind, endpoint and key are looked up at each dial, so a change to serverType or to the
  // link's endpoints takes effect at the next dial and leaves a live connection as it is.
  const bool cloud = serverType == ServerType::Cloud;
  const auto& endpoint = cloud ? endpoints.cloud : endpoints.local;
  const auto& key = cloud ? endpoints.cloudKey : endpoints.localKey;
  const char* endpointSetting = cloud ? "CloudServer" : "LocalServer";
  const char* keySetting = cloud ? "CloudServerKey" : "LocalServerKey";
  if (!endpoint) {
    // Update comes here each frame while the link is down. With no endpoint, the first call finds
    // 0, logs and stores 1; later calls find 1 and stay silent. If an endpoint then appears but
    // its key is missing, 1 differs from 2 and that is logged once as well.
    if (lastRefusal_ != kNoEndpoint) {
      engine::LogWarning("ServerEngine: the setting \"{}\" names no server; nothing is dialled",
                         endpointSetting);
    }
    lastRefusal_ = kNoEndpoint;
    return;
  }
  // A server without a pinned key is not dialled at all, even when its endpoint is known.
  if (!key) {
    if (lastRefusal_ != kNoPin) {
      engine::LogWarning(
          "ServerEngine: no server key is pinned for {} (setting \"{}\"); nothing is dialled",
          endpoint->ToString(), keySetting);
    }
    lastRefusal_ = kNoPin;
    return;
  }
  // Cleared once both values are present, so that a setting lost later is logged anew.
  lastRefusal_ = kNone;
  // The result is not examined: while the link is down the next frame dials again.
  peer->Connect(*endpoint, engine::link::ServerPin{*key, keySetting}, kApplication);
}

void ServerEngine::OnDestroy() {
  ServerLink* link = Link();
  // Only the surviving object owns the peer: a duplicate that removes itself leaves it alone.
  if (!link || link->instance != this) return;
  // The peer goes before the slot is cleared, so a callback raised by the disconnect still finds
  // this object through the forwarder.
  link->DropPeer();
  link->instance = nullptr;
}

bool ServerEngine::AddRequest(Request& request) {
  const auto code = request.Operation();
  if (!code) return false;
  // emplace leaves an existing entry alone, which is how the first object keeps its code.
  const auto [at, added] = RequestDict.emplace(*code, &request);
  if (!added) {
    engine::LogError("ServerEngine: operation {} has a request object already; {} not added",
                     NameOf(*code), request.object().name());
    return false;
  }
  return true;
}

void ServerEngine::RemoveRequest(Request& request) {
  const auto code = request.Operation();
  if (!code) return;
  const auto at = RequestDict.find(*code);
  // The pointer is compared as well as the code, so a request that was refused as a duplicate
  // cannot evict the holder.
  if (at != RequestDict.end() && at->second == &request) RequestDict.erase(at);
}

Request* ServerEngine::Registered(OperationCode code) const {
  const auto at = RequestDict.find(code);
  return at == RequestDict.end() ? nullptr : at->second;
}

bool ServerEngine::CheckIfNeedReconnect() const {
  const engine::link::Peer* peer = Peer(world());
  return !peer || peer->state() != engine::link::PeerState::Connected;
}

void ServerEngine::Reconnect() {
  ServerLink* link = Link();
  if (!link || link->instance != this) return;
  // Replaces the peer whatever its state, so a working connection is given up too.
  link->ReplacePeer();
  Dial();
  engine::LogInfo("reconnect");
}

void ServerEngine::OnOperationResponse(const engine::link::OperationResponse& response) {
  const auto code = OperationCodeFromWire(response.operationCode);
  // A number outside the protocol and a known operation without a request object both end in the
  // warning below.
  Request* request = code ? Registered(*code) : nullptr;
  if (!request) {
    engine::LogWarning("没找到对应的响应处理对象 (operation {})", response.operationCode);
    return;
  }
  request->OnOperationResponse(response);
}

void ServerEngine::OnStatusChanged(engine::link::PeerState state) {
  engine::LogInfo("ServerEngine: link {}", engine::link::PeerStateName(state));
}

void ServerEngine::OnDiagnostic(const engine::link::Diagnostic& diagnostic) {
  engine::LogWarning("ServerEngine: {}", diagnostic.text);
  if (auto* shell = ComponentOn<UIManager>(uiManager)) {
    shell->OpenReconnectUI();
  } else if (auto* found = world().FindComponent<UIManager>()) {
    found->OpenReconnectUI();
  }
}

}  // namespace kestrom
