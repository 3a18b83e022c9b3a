/*
 * Turns the settings into server endpoints and pinned keys, and owns the peer that uses them.
 * Peers report to a Forwarder, which looks up the current connection object at each callback; peer
 * and connection object can thus be replaced independently. The Forwarder must outlive each peer,
 * because a peer is built on a reference to it.
 */
#include "game/net/ServerLink.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "game/net/ServerEngine.h"

namespace kestrom {

std::filesystem::path DefaultLocalServerKeyFile() {
  std::filesystem::path base;
  // An empty variable counts as unset. With XDG_DATA_HOME empty and HOME=/home/player, the result
  // is /home/player/.local/share/kestrom/server.key.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = std::filesystem::current_path();
  }
  return base / "kestrom" / "server.key";
}

namespace {

std::optional<engine::link::Endpoint> EndpointSetting(
    const engine::store::SettingsStore& settings, std::string_view key,
    std::optional<engine::link::Endpoint> fallback) {
  if (!settings.Has(key)) return fallback;
  const auto text = settings.GetString(key);
  auto endpoint = text ? engine::link::Endpoint::Parse(*text) : std::nullopt;
  if (!endpoint) {
    engine::LogError("settings: \"{}\" is not a host:port; that server is not dialled", key);
  }
  return endpoint;
}

std::optional<engine::link::PublicKey> KeySetting(const engine::store::SettingsStore& settings,
                                                  std::string_view key) {
  if (!settings.Has(key)) return std::nullopt;
  const auto text = settings.GetString(key);
  auto pin = text ? engine::link::PublicKeyFromHex(*text) : std::nullopt;
  if (!pin) engine::LogError("settings: \"{}\" is not a server key of 64 hex digits", key);
  return pin;
}

}  // namespace

ServerEndpoints ReadServerEndpoints(const engine::store::SettingsStore& settings,
                                    const std::optional<std::filesystem::path>& localKeyFile) {
  ServerEndpoints endpoints;
  // The struct's own default is handed in as the fallback, so the default address is written in
  // one place only.
  endpoints.local = EndpointSetting(settings, "LocalServer", endpoints.local);
  endpoints.cloud = EndpointSetting(settings, "CloudServer", std::nullopt);
  endpoints.cloudKey = KeySetting(settings, "CloudServerKey");
  // Presence decides here, not validity: a malformed LocalServerKey leaves the key empty and does
  // not turn to the key file.
  if (settings.Has("LocalServerKey")) {
    endpoints.localKey = KeySetting(settings, "LocalServerKey");
  } else if (localKeyFile) {
    auto keys = engine::link::ReadKeyPairFile(*localKeyFile);
    if (auto* pair = std::get_if<engine::link::KeyPair>(&keys)) {
      endpoints.localKey = pair->publicKey;
    } else {
      engine::LogInfo(
          "settings: no \"LocalServerKey\" and no readable key file {}; the local server is not "
          "dialled",
          localKeyFile->string());
    }
  }
  return endpoints;
}

class ServerLink::Forwarder : public engine::link::PeerListener {
 public:
  explicit Forwarder(ServerLink& link) : link_(link) {}

  void OnOperationResponse(const engine::link::OperationResponse& response) override {
    // Null before the first connection object wakes and after the last one is destroyed; a
    // response has no other receiver then.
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

// The Forwarder keeps a reference to this link and does not use it during construction. Its class
// is complete only in this file, so the constructor and destructor have to be defined here.
ServerLink::ServerLink(ServerEndpoints endpoints, engine::link::LinkSettings settings)
    : endpoints_(std::move(endpoints)),
      settings_(settings),
      forwarder_(std::make_unique<Forwarder>(*this)) {}

ServerLink::~ServerLink() {
  // Runs while forwarder_ is still alive, so callbacks raised by the disconnect have a valid
  // listener.
  DropPeer();
}

ServerLink* ServerLink::Of(const engine::World& world) {
  return world.GetService<ServerLink>();
}

engine::link::Peer& ServerLink::ReplacePeer() {
  // The old peer may be the one whose callback is running; it promises that destroying it from
  // there is safe.
  if (peer_) peer_->Disconnect();
  // The new peer is fully built before the assignment destroys the old one, so both exist for a
  // moment. Pointers taken earlier from peer() are invalid afterwards and must be fetched again.
  peer_ = std::make_unique<engine::link::Peer>(*forwarder_, settings_);
  return *peer_;
}

void ServerLink::DropPeer() {
  // Only an established connection is disconnected explicitly; a peer in another state is just
  // destroyed. Calling this with no peer does nothing.
  if (peer_ && peer_->state() == engine::link::PeerState::Connected) peer_->Disconnect();
  peer_.reset();
}

}  // namespace kestrom
