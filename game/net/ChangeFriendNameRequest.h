#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Renames the friend the friend screen chose, as the player lists it.
class ChangeFriendNameRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<ChangeFriendNameRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  static constexpr std::size_t kNameLength = 7;  // code points

  engine::ObjectHandle nameInput;
  std::string friendName;
  int friendID = 0;
  engine::ObjectHandle friendManager;
  engine::ObjectHandle labelError;
};

}  // namespace kestrom
