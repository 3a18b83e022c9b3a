#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/ShopRecords.h"

namespace kestrom {

// The shop's lists as the last shop replies gave them: the player's current offer and the two
// full catalogues. The shop screen reads them; only the shop replies write them.
class ShopManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<ShopManager>& d);

  engine::ObjectHandle uiManager;
  std::vector<TempShopPart> partList;
  std::vector<TempShopAIPart> AIList;
  std::vector<TempShopPlan> planList;
  std::vector<ShopAIPart> allAIPart;
  std::vector<ShopPart> allPart;
};

}  // namespace kestrom
