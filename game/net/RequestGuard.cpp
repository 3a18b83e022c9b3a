/*
 * Finds the shell and the player records that requests consult before sending, trying the scene
 * reference first and the world second.
 */
#include "game/net/RequestGuard.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/shell/UIManager.h"

namespace kestrom {

bool IsSignedIn(engine::World& world, const engine::ObjectHandle& uiManager) {
  engine::Object* holder = uiManager.get();
  // A reference that resolves decides alone: if its object carries no UIManager, the answer is
  // false without searching the world.
  const UIManager* shell =
      holder ? holder->GetComponent<UIManager>() : world.FindComponent<UIManager>();
  return shell && shell->isPeerHasUser;
}

PlayerManager* RequestPlayers(engine::World& world, const engine::ObjectHandle& playerManager) {
  if (engine::Object* holder = playerManager.get()) {
    if (auto* found = holder->GetComponent<PlayerManager>()) return found;
  }
  return world.FindComponent<PlayerManager>();
}

}  // namespace kestrom
