#pragma once

#include <map>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/link/Messages.h"
#include "engine/link/Peer.h"
#include "game/records/ProtocolCodes.h"

namespace kestrom {

class Request;
class ServerLink;

// The connection object: owns the world's one peer, services it every frame, dials again
// whenever it is neither connected nor on its way there, and hands every response to the
// request object registered under its operation code.
class ServerEngine : public engine::Component {
 public:
  enum class ServerType : int { Cloud = 0, Local = 1 };

  static void Describe(engine::ComponentDescriptor<ServerEngine>& d);

  // The world's surviving connection object, and its peer (null without a server link).
  static ServerEngine* Instance(const engine::World& world);
  static engine::link::Peer* Peer(const engine::World& world);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // False (with an error line) when the code is taken; the first object keeps it.
  bool AddRequest(Request& request);
  // Removes the entry under the request's code only while it is this request's.
  void RemoveRequest(Request& request);
  // True unless the peer is connected, so also while it is still connecting.
  bool CheckIfNeedReconnect() const;
  // A new peer, dialled at once.
  void Reconnect();

  // The library's callbacks, forwarded by the world's server link.
  void OnOperationResponse(const engine::link::OperationResponse& response);
  void OnStatusChanged(engine::link::PeerState state);
  void OnDiagnostic(const engine::link::Diagnostic& diagnostic);

  Request* Registered(OperationCode code) const;

  ServerType serverType = ServerType::Local;
  engine::ObjectHandle uiManager;

 private:
  ServerLink* Link() const;
  void Dial();

  std::map<OperationCode, Request*> RequestDict;
  // What the last dial could not do, so a missing endpoint or pin is logged once, not per frame.
  int lastRefusal_ = 0;
};

}  // namespace kestrom
