/*
 * Sends no parameters; on Success the handler clears the reconnection login and stored password,
 * then opens the reconnect screen.
 */
#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Deletes the signed-in account.
class DeleteUserRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<DeleteUserRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;
};

}  // namespace kestrom
