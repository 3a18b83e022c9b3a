#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// A developer tool: asks the server to reset the reviews of its stored robots.
class ResetRobotRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<ResetRobotRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;
};

}  // namespace kestrom
