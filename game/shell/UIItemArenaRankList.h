#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

struct Arena;

// A row of the arena ranking: the owner's id and the arena's successes.
class UIItemArenaRankList : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIItemArenaRankList>& d);

  void InitAranaRankList(const Arena& arena);

  engine::ObjectHandle userID;
  engine::ObjectHandle successTime;
};

}  // namespace kestrom
