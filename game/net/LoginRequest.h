#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/net/Request.h"

namespace kestrom {

// Signs the player in: name, password and client version out; the account, the player's robot
// and the day's enemy back.
class LoginRequest : public Request {
 public:
  static void Describe(engine::ComponentDescriptor<LoginRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  // Filled by the login form just before it sends; never kept in the scene's fields.
  std::string Username;
  std::string Password;
  float version = 0.5f;

  engine::ObjectHandle loginPanel;
  engine::ObjectHandle playerManager;
  engine::ObjectHandle uiManager;
  engine::ObjectHandle mmManager;
  engine::ObjectHandle reconnectRequest;
};

}  // namespace kestrom
