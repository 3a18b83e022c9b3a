#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Loads the friend list and opens the friend screen.
class EnterFriendRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<EnterFriendRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle friendManager;
};

}  // namespace kestrom
