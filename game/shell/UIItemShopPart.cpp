/*
 * Fills a part row of the shop and forwards its buy and hint actions to the shop screen. The Init
 * methods for the part kinds all go through Fill, which stores the shop id that BuyItem and
 * HintItem test before they call the screen. The button and price helper here also serves the card
 * rows.
 */
#include "game/shell/UIItemShopPart.h"

#include <fmt/format.h>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/LocalText.h"
#include "game/records/DataItemPart.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIShopManager.h"

namespace kestrom {

void UIItemShopPart::Describe(engine::ComponentDescriptor<UIItemShopPart>& d) {
  d.Field("nameLabel", &UIItemShopPart::nameLabel)
      .Field("icon", &UIItemShopPart::icon)
      .Field("button", &UIItemShopPart::button)
      .Field("priceLabel", &UIItemShopPart::priceLabel)
      .Field("shopitemID", &UIItemShopPart::shopitemID)
      .Field("star1", &UIItemShopPart::star1)
      .Field("star2", &UIItemShopPart::star2)
      .Field("star3", &UIItemShopPart::star3)
      .Operation("SetStar", &UIItemShopPart::SetStar)
      .Operation("BuyItem", &UIItemShopPart::BuyItem)
      .Operation("HintItem", &UIItemShopPart::HintItem);
}

KESTROM_REGISTER_COMPONENT(UIItemShopPart);

// Keeps button and label in step: an unsold entry at 300 gets a usable button and the text "300",
// a sold one an unusable button and the localized sold text.
void ShowSoldOrPrice(engine::World& world, const engine::ObjectHandle& button,
                     const engine::ObjectHandle& priceLabel, bool isSold, int price) {
  SetButtonUsable(button, !isSold);
  SetLabelText(priceLabel, isSold ? LocalText(world, "UI_Shop_Sold") : fmt::format("{}", price));
}

void UIItemShopPart::Fill(const DataItemPartRow& row, bool isSold, int shopID) {
  // A row without an icon stays blank and sells nothing.
  if (row.iconAtlas.empty() || row.iconName.empty()) {
    // Leaving here skips the shop id, so a row that was never filled keeps -1 and its buy and hint
    // actions do nothing.
    SetRowBlank(object());
    return;
  }
  SetLabelText(nameLabel, LocalText(world(), row.name));
  SetSprite(icon, row.iconAtlas, row.iconName);
  shopitemID = shopID;
  SetStar(row.star);
  // Kept as a number because the label of a sold row no longer shows the price.
  price = row.price;
  ShowSoldOrPrice(world(), button, priceLabel, isSold, row.price);
}

void UIItemShopPart::InitBody(const DataItemPartRow& row, bool isSold, int shopID) {
  Fill(row, isSold, shopID);
}
void UIItemShopPart::InitArm(const DataItemPartRow& row, bool isSold, int shopID) {
  Fill(row, isSold, shopID);
}
void UIItemShopPart::InitLeg(const DataItemPartRow& row, bool isSold, int shopID) {
  Fill(row, isSold, shopID);
}
void UIItemShopPart::InitHead(const DataItemPartRow& row, bool isSold, int shopID) {
  Fill(row, isSold, shopID);
}

void UIItemShopPart::SetStar(int star) {
  // Other ratings leave the stars unchanged. Within the range the first star is always on, and a
  // rating of 2 adds star2 and hides star3.
  if (star < 1 || star > 3) return;
  Show(star1, true);
  Show(star2, star >= 2);
  Show(star3, star >= 3);
}

void UIItemShopPart::BuyItem() {
  if (shopitemID < 0) return;
  if (UIShopManager* shop = ShopScreenAbove(object())) shop->BuyPart(shopitemID);
}

// Tests only that the row has a shop id, not whether the part is sold.
void UIItemShopPart::HintItem() {
  if (shopitemID < 0) return;
  if (UIShopManager* shop = ShopScreenAbove(object())) shop->HintPart(shopitemID);
}

}  // namespace kestrom
