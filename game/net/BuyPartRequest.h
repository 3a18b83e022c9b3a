#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Buys a part by its position in the full part catalogue.
class BuyPartRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<BuyPartRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  int buyPartID = 0;
  engine::ObjectHandle uiShopManager;
  engine::ObjectHandle shopManager;
};

}  // namespace kestrom
