#pragma once

#include "engine/core/Handle.h"
#include "game/net/Request.h"

namespace kestrom {

// Saves the robot, the equipped bag, the AI programs and the gear builds when the build screen
// (`UIswitch` 0) or the AI editor (1) closes, or before the card deletion screen opens (2).
class BagUpdateRequest : public Request {
 public:
  static void Describe(engine::ComponentDescriptor<BagUpdateRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle bagManager;
  engine::ObjectHandle uiManager;
  engine::ObjectHandle playerManager;
  int UIswitch = 0;
};

}  // namespace kestrom
