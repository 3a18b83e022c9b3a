#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

struct Arena;

// An arena offered for a fight: its bonus, age, name and score, and one or two robots.
class UIItemArenaList : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIItemArenaList>& d);

  void InitFriendList(const Arena& arena);
  // Fights this arena unless the player's robot is stronger than the arena allows.
  void FightFriend();

  engine::ObjectHandle bonusNum;
  int friendArenaID = 0;
  engine::ObjectHandle arenaTime;
  engine::ObjectHandle arenaName;
  engine::ObjectHandle arenaScore;
  int score = 0;
  engine::ObjectHandle spriteNum;
  int robotNum = 1;
};

}  // namespace kestrom
