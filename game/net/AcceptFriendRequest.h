#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Accepts the friend the friend screen chose.
class AcceptFriendRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<AcceptFriendRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  int friendID = 0;
  engine::ObjectHandle friendManager;
};

}  // namespace kestrom
