/*
 * Registers the shop component and describes uiManager alone; the shop lists are not described
 * fields.
 */
#include "game/shell/ShopManager.h"

#include "engine/core/ComponentDescriptor.h"

namespace kestrom {

void ShopManager::Describe(engine::ComponentDescriptor<ShopManager>& d) {
  d.Field("uiManager", &ShopManager::uiManager);
}

KESTROM_REGISTER_COMPONENT(ShopManager);

}  // namespace kestrom
