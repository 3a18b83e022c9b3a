#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Service.h"
#include "engine/link/LinkKeys.h"
#include "engine/link/LinkSettings.h"
#include "engine/link/Peer.h"

namespace engine {
class World;
namespace store {
class SettingsStore;
}
}  // namespace engine

namespace kestrom {

class ServerEngine;

// Where the game server is: an endpoint and the key it must show, per server kind. Filled from
// the settings "LocalServer" (default "127.0.0.1:5055"), "CloudServer" (no default: the cloud
// is dialled only once it is set) and the pins "LocalServerKey", "CloudServerKey".
struct ServerEndpoints {
  std::optional<engine::link::Endpoint> local = engine::link::Endpoint{"127.0.0.1", 5055};
  std::optional<engine::link::Endpoint> cloud;
  std::optional<engine::link::PublicKey> localKey;
  std::optional<engine::link::PublicKey> cloudKey;
};

// Where the local server keeps its key pair unless told otherwise: "kestrom/server.key" in the
// XDG data folder.
std::filesystem::path DefaultLocalServerKeyFile();

// The endpoints the settings name. A setting that does not read is logged (by its name, never
// its value) and leaves that server undialled. With "LocalServerKey" unset, the public half of
// the local server's key pair file is pinned, when that file reads; no file: the caller has the
// key from elsewhere (a command line) and none is read.
ServerEndpoints ReadServerEndpoints(const engine::store::SettingsStore& settings,
                                    const std::optional<std::filesystem::path>& localKeyFile);

// The server link of one world: the endpoints, the one peer and the connection object that
// owns it. A world without this service (the headless `kestrom battle`) has no server link:
// its connection object stays idle.
class ServerLink : public engine::Service {
 public:
  explicit ServerLink(ServerEndpoints endpoints, engine::link::LinkSettings settings = {});
  ~ServerLink() override;

  static ServerLink* Of(const engine::World& world);

  const ServerEndpoints& endpoints() const { return endpoints_; }
  void SetEndpoints(ServerEndpoints endpoints) { endpoints_ = std::move(endpoints); }
  const engine::link::LinkSettings& settings() const { return settings_; }

  // The surviving connection object; null until the first one wakes.
  ServerEngine* instance = nullptr;

  // The one peer; null until the connection object's first frame.
  engine::link::Peer* peer() const { return peer_.get(); }
  // A new peer replaces the old one (which is disconnected first). Safe from inside the old
  // peer's own callbacks: it is kept until that call has returned.
  engine::link::Peer& ReplacePeer();
  void DropPeer();

 private:
  // The peer's listener forwards to whichever connection object is the instance now.
  class Forwarder;

  ServerEndpoints endpoints_;
  engine::link::LinkSettings settings_;
  std::unique_ptr<Forwarder> forwarder_;
  std::unique_ptr<engine::link::Peer> peer_;
};

}  // namespace kestrom
