#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

struct Challenge;

// A row of the challenge ladder: the player's id and wins.
class UIItemChallengeList : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIItemChallengeList>& d);

  void InitChallengeList(const Challenge& entry);

  engine::ObjectHandle userID;
  engine::ObjectHandle successTime;
};

}  // namespace kestrom
