#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Enters the handbook with the list of every plan the server names.
class EnterHandbookRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<EnterHandbookRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle uiHandbookManager;
};

}  // namespace kestrom
