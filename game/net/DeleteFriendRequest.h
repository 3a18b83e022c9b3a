#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Removes the friend the friend screen chose, on both sides.
class DeleteFriendRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<DeleteFriendRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  int friendID = 0;
  engine::ObjectHandle friendManager;
};

}  // namespace kestrom
