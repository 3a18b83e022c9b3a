#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

struct ArenaWinParameters {
  int arenaFightID = 0;
  int userID = 0;
};

// Reports the win over the last robot of an arena; waits in `outbox` for the server link.
class ArenaWinRequest : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<ArenaWinRequest>& d);

  void DefaultRequest();

  engine::ObjectHandle uiManager;
  engine::ObjectHandle playerManager;
  engine::ObjectHandle uiGetManager;
  int arenaID = 0;  // the arena fought, written by the arena fight request

  std::vector<ArenaWinParameters> outbox;
};

}  // namespace kestrom
