#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Collects the own arena's bonus once its run is over.
class ArenaGetRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<ArenaGetRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle arenaManager;
  engine::ObjectHandle uiGetManager;
  engine::ObjectHandle Gem300;
  engine::ObjectHandle gem;
};

}  // namespace kestrom
