/*
 * Fills one plan row of the shop and passes its button presses to the shop screen. InitPlan looks
 * up the plan's result and material ids in the catalogue, copies the sprites and star count found
 * there into the row, and keeps the shop id in shopitemID. BuyItem and HintItem send that id to
 * the UIShopManager found above this object; while it is negative they do nothing.
 */
#include "game/shell/UIItemShopPlan.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/ComponentOn.h"
#include "game/common/LocalText.h"
#include "game/records/DataBase.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIItemShopPart.h"
#include "game/shell/UIShopManager.h"

namespace kestrom {

void UIItemShopPlan::Describe(engine::ComponentDescriptor<UIItemShopPlan>& d) {
  d.Field("nameLabel", &UIItemShopPlan::nameLabel)
      .Field("icon", &UIItemShopPlan::icon)
      .Field("button", &UIItemShopPlan::button)
      .Field("priceLabel", &UIItemShopPlan::priceLabel)
      .Field("intro", &UIItemShopPlan::intro)
      .Field("met1", &UIItemShopPlan::met1)
      .Field("met2", &UIItemShopPlan::met2)
      .Field("met3", &UIItemShopPlan::met3)
      .Field("shopitemID", &UIItemShopPlan::shopitemID)
      .Field("data", &UIItemShopPlan::data)
      .Field("star1", &UIItemShopPlan::star1)
      .Field("star2", &UIItemShopPlan::star2)
      .Field("star3", &UIItemShopPlan::star3)
      .Field("star4", &UIItemShopPlan::star4)
      .Field("starNum", &UIItemShopPlan::starNum)
      .Operation("BuyItem", &UIItemShopPlan::BuyItem)
      .Operation("HintItem", &UIItemShopPlan::HintItem);
}

KESTROM_REGISTER_COMPONENT(UIItemShopPlan);

void UIItemShopPlan::InitPlan(const DataItemPlan& plan, bool isSold, int shopID) {
  // The linked catalogue wins and the world search is the fallback. With neither, the name, price
  // and shop id are still set, but no part is looked up and the sprites stay as they were.
  const DataBase* catalogue = ComponentOn<DataBase>(data);
  if (!catalogue) catalogue = world().FindComponent<DataBase>();
  SetLabelText(nameLabel, LocalText(world(), plan.name));
  const DataItemPartRow* result =
      catalogue ? catalogue->FindPart(plan.resultType, plan.resultID) : nullptr;
  if (result) SetSprite(icon, result->iconAtlas, result->iconName);
  shopitemID = shopID;
  ShowSoldOrPrice(world(), button, priceLabel, isSold, plan.price);
  // The same index joins a material with its icon below, so both arrays must keep the order 1, 2,
  // 3.
  const std::pair<DataItemPlan::ItemType, int> materials[] = {
      {plan.materialType_1, plan.materialID_1},
      {plan.materialType_2, plan.materialID_2},
      {plan.materialType_3, plan.materialID_3}};
  const engine::ObjectHandle* icons[] = {&met1, &met2, &met3};
  for (int i = 0; i < 3; ++i) {
    const DataItemPartRow* material =
        catalogue ? catalogue->FindPart(materials[i].first, materials[i].second) : nullptr;
    if (material) SetSprite(*icons[i], material->iconAtlas, material->iconName);
  }
  // Stars are only ever shown here; a result without a row keeps the last count.
  if (result) starNum = result->star;
  const engine::ObjectHandle* stars[] = {&star1, &star2, &star3, &star4};
  // A count of 3 shows star1 to star3. The upper bound keeps the index inside the array, and a
  // count outside 2 to 4 leaves the star objects as they are.
  if (starNum >= 2 && starNum <= 4) {
    for (int i = 0; i < starNum; ++i) Show(*stars[i], true);
  }
}

void UIItemShopPlan::BuyItem() {
  if (shopitemID < 0) return;
  if (UIShopManager* shop = ShopScreenAbove(object())) shop->BuyPlan(shopitemID);
}

void UIItemShopPlan::HintItem() {
  if (shopitemID < 0) return;
  if (UIShopManager* shop = ShopScreenAbove(object())) shop->HintPlan(shopitemID);
}

}  // namespace kestrom
