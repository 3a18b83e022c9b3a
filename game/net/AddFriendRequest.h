#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Asks the account whose id the player typed to be a friend.
class AddFriendRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<AddFriendRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle idInput;
  int friendID = 0;  // the last id read
  engine::ObjectHandle friendManager;
  engine::ObjectHandle labelError;
};

}  // namespace kestrom
