#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Buys a plan by its position in the player's plan offer; plans cost gems.
class BuyPlanRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<BuyPlanRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  int buyPlanID = 0;
  engine::ObjectHandle uiShopManager;
  engine::ObjectHandle shopManager;
};

}  // namespace kestrom
