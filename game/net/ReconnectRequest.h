#pragma once

#include "engine/core/Handle.h"
#include "game/net/Request.h"

namespace kestrom {

// Confirms the sign-in again after the game regained focus; goes only after a login succeeded in
// this run. The server accepts it only on a connection bound to that user.
class ReconnectRequest : public Request {
 public:
  static void Describe(engine::ComponentDescriptor<ReconnectRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  bool loginSuccess = false;  // never cleared in a run
  int UserID = 0;

  engine::ObjectHandle uiManager;
  engine::ObjectHandle playerManager;
  engine::ObjectHandle serverEngine;
};

}  // namespace kestrom
