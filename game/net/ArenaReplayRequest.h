#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Replays the fight that beat the own arena.
class ArenaReplayRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<ArenaReplayRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle arenaManager;
};

}  // namespace kestrom
