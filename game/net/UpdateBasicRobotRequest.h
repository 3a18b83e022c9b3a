#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// A developer tool: uploads the player's robot as the base robot of a stage.
class UpdateBasicRobotRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<UpdateBasicRobotRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  // Cycles the stage 1, 2 ... 10, 0, 1 ...
  void ChangeStageID();

  engine::ObjectHandle robotManager;
  int stageid = 1;
  engine::ObjectHandle label;  // shows the stage
};

}  // namespace kestrom
