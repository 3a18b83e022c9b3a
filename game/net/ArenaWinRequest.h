#pragma once

#include "engine/core/Handle.h"
#include "game/net/Request.h"

namespace kestrom {

// Reports the win over the last robot of an arena entry; the reply pays gold, or asks for an
// update when the entry changed since the fight.
class ArenaWinRequest : public Request {
 public:
  static void Describe(engine::ComponentDescriptor<ArenaWinRequest>& d);

  void DefaultRequest() override;
  void OnOperationResponse(const engine::link::OperationResponse& response) override;

  engine::ObjectHandle uiManager;
  engine::ObjectHandle playerManager;
  engine::ObjectHandle uiGetManager;
  int arenaID = 0;  // written by the arena fight request when it sends
};

}  // namespace kestrom
