#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// The paid refresh of the shop's offer.
class RefreshShopRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<RefreshShopRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle uiShopManager;
  engine::ObjectHandle shopManager;
};

}  // namespace kestrom
