#pragma once

#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "game/common/ComponentOn.h"
#include "game/shell/ShopManager.h"
#include "game/shell/UIShopManager.h"

namespace kestrom {

// The shop's screen and lists the shop requests update: their scene references, or else the
// scene's own.
inline UIShopManager* ShopScreenOf(engine::World& world, const engine::ObjectHandle& reference) {
  if (auto* found = ComponentOn<UIShopManager>(reference)) return found;
  return world.FindComponent<UIShopManager>();
}

inline ShopManager* ShopListsOf(engine::World& world, const engine::ObjectHandle& reference) {
  if (auto* found = ComponentOn<ShopManager>(reference)) return found;
  return world.FindComponent<ShopManager>();
}

}  // namespace kestrom
