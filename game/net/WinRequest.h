#pragma once

#include "engine/core/Handle.h"
#include "game/net/Request.h"

namespace kestrom {

// Reports a won story battle with the player's review of the beaten robot; the reply pays the
// stage and brings the next enemy. Its overlay ends last.
class WinRequest : public Request {
 public:
  static void Describe(engine::ComponentDescriptor<WinRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle playerManager;
  engine::ObjectHandle uiManager;
  engine::ObjectHandle uiGetManager;
  int robotDBReview = 0;  // 1 good, 0 normal, -1 bad
};

}  // namespace kestrom
