/*
 * Gives a shop row one of two card faces, If or Then, and sends its purchase to the shop screen.
 * Each fill shows its own label and sprite and hides those of the other face, so a row can switch
 * between them. Both store the shop id that BuyItem needs and leave the button and price to the
 * helper shared with the part rows.
 */
#include "game/shell/UIItemShopAIPart.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/LocalText.h"
#include "game/records/DataItemCard.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIItemShopPart.h"
#include "game/shell/UIShopManager.h"

namespace kestrom {

void UIItemShopAIPart::Describe(engine::ComponentDescriptor<UIItemShopAIPart>& d) {
  d.Field("nameLabelIF", &UIItemShopAIPart::nameLabelIF)
      .Field("nameLabelThen", &UIItemShopAIPart::nameLabelThen)
      .Field("button", &UIItemShopAIPart::button)
      .Field("priceLabel", &UIItemShopAIPart::priceLabel)
      .Field("shopitemID", &UIItemShopAIPart::shopitemID)
      .Field("ifSprite", &UIItemShopAIPart::ifSprite)
      .Field("thenSprite", &UIItemShopAIPart::thenSprite)
      .Field("textFrame", &UIItemShopAIPart::textFrame)
      .Operation("BuyItem", &UIItemShopAIPart::BuyItem);
}

KESTROM_REGISTER_COMPONENT(UIItemShopAIPart);

void UIItemShopAIPart::InitIFPart(const DataItemAIIf& row, bool isSold, int shopID) {
  Show(nameLabelIF, true);
  Show(nameLabelThen, false);
  SetSprite(textFrame, "", "frame_shop_if_text");
  SetLabelText(nameLabelIF, LocalText(world(), row.name));
  shopitemID = shopID;
  Show(ifSprite, true);
  Show(thenSprite, false);
  // The target is the row's own handle, not one of its fields, so this changes the frame of the
  // card itself.
  SetSprite(handle(), "", "frame_shop_if_0");
  ShowSoldOrPrice(world(), button, priceLabel, isSold, row.price);
}

void UIItemShopAIPart::InitThenPart(const DataItemAIThen& row, bool isSold, int shopID) {
  Show(nameLabelThen, true);
  Show(nameLabelIF, false);
  SetSprite(textFrame, "", "frame_shop_then_text");
  SetLabelText(nameLabelThen, LocalText(world(), row.name));
  // The id is stored for sold cards too; being sold shows only in the button and the price label.
  shopitemID = shopID;
  Show(thenSprite, true);
  Show(ifSprite, false);
  SetSprite(handle(), "", "frame_shop_then");
  ShowSoldOrPrice(world(), button, priceLabel, isSold, row.price);
}

void UIItemShopAIPart::BuyItem() {
  // Only negative ids count as unfilled, so 0 is a valid shop id.
  if (shopitemID < 0) return;
  if (UIShopManager* shop = ShopScreenAbove(object())) shop->BuyAIPart(shopitemID);
}

}  // namespace kestrom
