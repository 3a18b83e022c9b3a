#pragma once

#include "engine/core/Handle.h"
#include "game/net/Request.h"

namespace kestrom {

// Loads the robot, the equipped bag and the items before the making screen opens.
class EnterMakeRequest : public Request {
 public:
  static void Describe(engine::ComponentDescriptor<EnterMakeRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle bagManager;
  engine::ObjectHandle uiManager;
  engine::ObjectHandle playerManager;
};

}  // namespace kestrom
