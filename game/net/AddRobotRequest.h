#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// A developer tool: uploads the player's robot to the server's robot store. No signed-in
// guard; the server takes it only when it runs for developers.
class AddRobotRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<AddRobotRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle robotManager;  // the PlayerManager
};

}  // namespace kestrom
