#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

struct ChallengeWinParameters {
  int robotScore = 0;
  int userID = 0;
};

// Reports the win over the third challenge robot; it goes whether or not the player is signed
// in. Waits in `outbox` for the server link.
class ChallengeWinRequest : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<ChallengeWinRequest>& d);

  void DefaultRequest();

  engine::ObjectHandle uiManager;
  engine::ObjectHandle playerManager;
  engine::ObjectHandle uiGetManager;
  engine::ObjectHandle uiChallengeManager;

  std::vector<ChallengeWinParameters> outbox;
};

}  // namespace kestrom
