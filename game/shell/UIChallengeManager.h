#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "game/records/Challenge.h"

namespace kestrom {

// The challenge screen, as far as the challenge win uses it: the account's standing.
class UIChallengeManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIChallengeManager>& d);

  Challenge challenge;
};

}  // namespace kestrom
