#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// A developer tool: asks the server to copy the accounts' robots into its robot store.
class CopyRobotToDBRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<CopyRobotToDBRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;
};

}  // namespace kestrom
