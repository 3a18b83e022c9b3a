#pragma once

#include "engine/core/Handle.h"
#include "game/net/ShellRequest.h"

namespace kestrom {

// Enters the arena screen: the own arena, the arenas offered for a fight, the friends and the
// ranking.
class ArenaEnterRequest : public ShellRequest {
 public:
  static void Describe(engine::ComponentDescriptor<ArenaEnterRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  static constexpr int kRefreshTimes = 5;  // refreshes the arena needs

  engine::ObjectHandle mmManager;
  engine::ObjectHandle arenaManager;
};

}  // namespace kestrom
