#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Buys a card by its position in the player's card offer.
class BuyAIPartRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<BuyAIPartRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  int buyAIPartID = 0;
  engine::ObjectHandle uiShopManager;
  engine::ObjectHandle shopManager;
};

}  // namespace kestrom
