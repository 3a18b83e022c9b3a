/*
 * Fills a grid tile from a part row and, on a click, mounts that part through the UIBagManager on
 * the tile's parent. The Init methods differ only in the slot they hand to Fill, which stores it
 * with the list position; Equip later reads both to choose the change operation. A negative bagID
 * means the tile holds no part. The free functions hold no state, so the tile that can also
 * unequip uses them too.
 */
#include "game/garage/UIItemWeapon.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/LocalText.h"
#include "game/garage/UIBagManager.h"
#include "game/records/DataItemPart.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void UIItemWeapon::Describe(engine::ComponentDescriptor<UIItemWeapon>& d) {
  d.Field("nameLabel", &UIItemWeapon::nameLabel)
      .Field("icon", &UIItemWeapon::icon)
      .Field("toggle", &UIItemWeapon::toggle)
      .Field("button", &UIItemWeapon::button)
      .Field("bagID", &UIItemWeapon::bagID)
      .Field("star1", &UIItemWeapon::star1)
      .Field("star2", &UIItemWeapon::star2)
      .Field("star3", &UIItemWeapon::star3)
      .Field("star4", &UIItemWeapon::star4)
      .Operation("SetStar", &UIItemWeapon::SetStar)
      .Operation("Equip", &UIItemWeapon::Equip);
}

KESTROM_REGISTER_COMPONENT(UIItemWeapon);

bool FillTileFace(engine::World& world, const engine::ObjectHandle& nameLabel,
                  const engine::ObjectHandle& icon, const DataItemPartRow& row) {
  // Tested before anything is drawn, so a refused row leaves label and sprite untouched. An atlas
  // without a sprite name is refused as well.
  if (row.iconAtlas.empty() || row.iconName.empty()) return false;
  SetLabelText(nameLabel, LocalText(world, row.name));
  SetSprite(icon, row.iconAtlas, row.iconName);
  return true;
}

void ShowStars(int star, const engine::ObjectHandle& star1, const engine::ObjectHandle& star2,
               const engine::ObjectHandle& star3, const engine::ObjectHandle& star4) {
  // A count outside 1 to 4 returns before any star is touched, so the stars stay as they were.
  if (star < 1 || star > 4) return;
  Show(star1, true);
  // With star = 3, star2 and star3 show and star4 is hidden, as 3 >= 4 is false. Passing false
  // matters when a tile is refilled with a lower count.
  Show(star2, star >= 2);
  Show(star3, star >= 3);
  Show(star4, star >= 4);
}

UIBagManager* BuildScreenOf(engine::Object& tile) {
  // Looks exactly one level up. A tile without a parent, or under one that has no UIBagManager,
  // yields null, which the click handlers test.
  engine::Object* list = tile.parent();
  return list ? list->GetComponent<UIBagManager>() : nullptr;
}

void ChangeSlot(UIBagManager& screen, UIItemWeapon::ItemType slot, int bagPosition) {
  // There is no default case: a value outside the enum changes nothing, and a new slot needs its
  // own case here.
  switch (slot) {
    case UIItemWeapon::ItemType::Body:
      screen.ChangeBody(bagPosition);
      break;
    case UIItemWeapon::ItemType::LeftArm:
      screen.ChangeLeft(bagPosition);
      break;
    case UIItemWeapon::ItemType::RightArm:
      screen.ChangeRight(bagPosition);
      break;
    case UIItemWeapon::ItemType::Leg:
      screen.ChangeLeg(bagPosition);
      break;
    case UIItemWeapon::ItemType::Head:
      screen.ChangeHead(bagPosition);
      break;
    case UIItemWeapon::ItemType::Back:
      screen.ChangeBack(bagPosition);
      break;
  }
}

void UIItemWeapon::Fill(const DataItemPartRow& row, int isEquipped, int bagPosition,
                        ItemType slot) {
  // Without a face the tile would keep body 0 as its part: it takes no click instead.
  if (!FillTileFace(world(), nameLabel, icon, row)) {
    ShowBlank();
    return;
  }
  SetStar(row.star);
  // Only exactly 1 counts as equipped; 0 or 2 leaves the button usable and the mark hidden.
  const bool equipped = isEquipped == 1;
  SetButtonUsable(button, !equipped);
  Show(toggle, equipped);
  buttonType = slot;
  bagID = bagPosition;
}

void UIItemWeapon::InitBody(const DataItemPartRow& row, int isEquipped, int bagPosition) {
  Fill(row, isEquipped, bagPosition, ItemType::Body);
}
void UIItemWeapon::InitArmLeft(const DataItemPartRow& row, int isEquipped, int bagPosition) {
  Fill(row, isEquipped, bagPosition, ItemType::LeftArm);
}
void UIItemWeapon::InitArmRight(const DataItemPartRow& row, int isEquipped, int bagPosition) {
  Fill(row, isEquipped, bagPosition, ItemType::RightArm);
}
void UIItemWeapon::InitLeg(const DataItemPartRow& row, int isEquipped, int bagPosition) {
  Fill(row, isEquipped, bagPosition, ItemType::Leg);
}
void UIItemWeapon::InitHead(const DataItemPartRow& row, int isEquipped, int bagPosition) {
  Fill(row, isEquipped, bagPosition, ItemType::Head);
}
void UIItemWeapon::InitBack(const DataItemPartRow& row, int isEquipped, int bagPosition) {
  Fill(row, isEquipped, bagPosition, ItemType::Back);
}

void UIItemWeapon::ShowBlank() {
  // Equip tests this as well as the button state, so a direct call on a blank tile also does
  // nothing.
  bagID = -1;
  SetButtonUsable(button, false);
}

void UIItemWeapon::SetStar(int star) {
  ShowStars(star, star1, star2, star3, star4);
}

void UIItemWeapon::Equip() {
  if (bagID < 0) return;
  UIBagManager* screen = BuildScreenOf(object());
  if (!screen) return;
  // The slot chooses the list that bagID counts in: Leg with bagID 5 becomes ChangeLeg(5).
  ChangeSlot(*screen, buttonType, bagID);
  // These two calls give this tile the look Fill gives an equipped row; they reach no other tile.
  SetButtonUsable(button, false);
  Show(toggle, true);
}

}  // namespace kestrom
