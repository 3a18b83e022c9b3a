#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"
#include "game/records/DateTime.h"

namespace kestrom {

// Enters the shop: the player's offer, the full part and card catalogues and the time of the
// next offer refresh; on `Refresh` also the gems the renewed offer brought.
class EnterShopRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<EnterShopRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle shopManager;
  engine::ObjectHandle ShopGetPanel;  // the shop's new-goods panel
  engine::ObjectHandle bagManager;
  DateTime refreshTime;
  engine::ObjectHandle uiShopManager;
};

}  // namespace kestrom
