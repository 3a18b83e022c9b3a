/*
 * Runs a back-part tile whose click either mounts the part or takes it off. InitBack records the
 * equipped state, slot and list position, and Press reads them to choose the operation on the
 * build screen above. Face, stars, screen lookup and slot change come from the plain tile's free
 * functions, so both kinds draw a row alike.
 */
#include "game/garage/UIItemWeaponCanUnequip.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/garage/UIBagManager.h"
#include "game/records/DataItemPart.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void UIItemWeaponCanUnequip::Describe(engine::ComponentDescriptor<UIItemWeaponCanUnequip>& d) {
  d.Field("nameLabel", &UIItemWeaponCanUnequip::nameLabel)
      .Field("icon", &UIItemWeaponCanUnequip::icon)
      .Field("toggle", &UIItemWeaponCanUnequip::toggle)
      .Field("button", &UIItemWeaponCanUnequip::button)
      .Field("bagID", &UIItemWeaponCanUnequip::bagID)
      .Field("ButtonisEquiped", &UIItemWeaponCanUnequip::ButtonisEquiped)
      .Field("star1", &UIItemWeaponCanUnequip::star1)
      .Field("star2", &UIItemWeaponCanUnequip::star2)
      .Field("star3", &UIItemWeaponCanUnequip::star3)
      .Field("star4", &UIItemWeaponCanUnequip::star4)
      .Operation("SetStar", &UIItemWeaponCanUnequip::SetStar)
      .Operation("Press", &UIItemWeaponCanUnequip::Press);
}

KESTROM_REGISTER_COMPONENT(UIItemWeaponCanUnequip);

void UIItemWeaponCanUnequip::InitBack(const DataItemPartRow& row, int isEquipped, int bagPosition) {
  if (!FillTileFace(world(), nameLabel, icon, row)) {
    ShowBlank();
    return;
  }
  SetStar(row.star);
  // The button keeps its state: the equipped back module's tile is how it comes off.
  ButtonisEquiped = isEquipped == 1;
  Show(toggle, ButtonisEquiped);
  // buttonType starts as Body, so it has to be set here; otherwise Press would send a back-part
  // position to ChangeBody.
  buttonType = ItemType::Back;
  bagID = bagPosition;
}

void UIItemWeaponCanUnequip::ShowBlank() {
  // Press returns on a negative bagID, so a blank tile stays inert even if Press is called
  // directly.
  bagID = -1;
  SetButtonUsable(button, false);
}

void UIItemWeaponCanUnequip::SetStar(int star) {
  ShowStars(star, star1, star2, star3, star4);
}

void UIItemWeaponCanUnequip::Press() {
  if (bagID < 0) return;
  UIBagManager* screen = BuildScreenOf(object());
  // Without a build screen the mark is left alone, so it does not show a change that was never
  // passed on.
  if (!screen) return;
  if (ButtonisEquiped) {
    if (buttonType == ItemType::Back) {
      // Removal has its own operation; ChangeSlot would ask for the same part to be mounted.
      screen->UnequipBack(bagID);
    } else {
      ChangeSlot(*screen, buttonType, bagID);
    }
    Show(toggle, false);
  } else {
    ChangeSlot(*screen, buttonType, bagID);
    Show(toggle, true);
  }
}

}  // namespace kestrom
