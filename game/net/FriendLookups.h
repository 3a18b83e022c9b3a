#pragma once

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "game/common/ComponentOn.h"
#include "game/shell/UIFriendManager.h"

namespace kestrom {

// The friend screen the friend requests read and update: their scene reference, or else the
// scene's own.
inline UIFriendManager* FriendScreenOf(engine::World& world,
                                       const engine::ObjectHandle& reference) {
  if (auto* found = ComponentOn<UIFriendManager>(reference)) return found;
  return world.FindComponent<UIFriendManager>();
}

// The friend the screen chose, 0 without a screen.
inline int ChosenFriend(engine::World& world, const engine::ObjectHandle& reference) {
  const UIFriendManager* screen = FriendScreenOf(world, reference);
  return screen ? screen->friendID : 0;
}

}  // namespace kestrom
