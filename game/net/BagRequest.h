#pragma once

#include "engine/core/Handle.h"
#include "game/net/Request.h"

namespace kestrom {

// Loads the robot, the equipped bag, the items, the AI programs and the gear builds before the
// build screen (`UIswitch` 0) or the AI editor (1) opens.
class BagRequest : public Request {
 public:
  static void Describe(engine::ComponentDescriptor<BagRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle bagManager;
  engine::ObjectHandle uiManager;
  int UIswitch = 0;
  engine::ObjectHandle playerManager;
};

}  // namespace kestrom
