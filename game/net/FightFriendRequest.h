#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Fights the chosen friend's robot in a friendly battle.
class FightFriendRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<FightFriendRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  int friendID = 0;
  engine::ObjectHandle friendManager;
};

}  // namespace kestrom
