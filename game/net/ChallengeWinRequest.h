#pragma once

#include "engine/core/Handle.h"
#include "game/net/Request.h"

namespace kestrom {

// Reports the win over the third challenge robot with the robot's score; it goes whether or not
// the player is signed in.
class ChallengeWinRequest : public Request {
 public:
  static void Describe(engine::ComponentDescriptor<ChallengeWinRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle uiManager;
  engine::ObjectHandle playerManager;
  engine::ObjectHandle uiGetManager;
  engine::ObjectHandle uiChallengeManager;
};

}  // namespace kestrom
