#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/net/Request.h"

namespace kestrom {

// Creates an account. It sends the scene's starting robot, bag and items as the operation asks;
// the server gives every new account its own starter kit whatever arrives.
class RegisterRequest : public Request {
 public:
  static void Describe(engine::ComponentDescriptor<RegisterRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  std::string Username;
  std::string Password;

  engine::ObjectHandle registerPanel;
  engine::ObjectHandle playerManager;
  engine::ObjectHandle bagManager;
  engine::ObjectHandle uiManager;

  // Whether the last DefaultRequest went out (a scene without a starting robot cannot send one).
  bool lastSent = false;
};

}  // namespace kestrom
