#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Leaves the shop: the equipped bag and the items come back and the inventory reloads.
class ExitShopRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<ExitShopRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle bagManager;
};

}  // namespace kestrom
