#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/garage/UIItemWeapon.h"

namespace kestrom {

// The back tab's tile: like the plain tile, but the equipped one stays clickable and a click
// on it empties the back slot.
class UIItemWeaponCanUnequip : public engine::Component {
 public:
  using ItemType = UIItemWeapon::ItemType;

  static void Describe(engine::ComponentDescriptor<UIItemWeaponCanUnequip>& d);

  void InitBack(const DataItemPartRow& row, int isEquipped, int bagPosition);
  // An entry the catalogue cannot show: nothing drawn and no click taken.
  void ShowBlank();
  void SetStar(int star);
  void Press();

  engine::ObjectHandle nameLabel;
  engine::ObjectHandle icon;
  engine::ObjectHandle toggle;
  engine::ObjectHandle button;
  int bagID = -1;  // none until a row with an icon fills the tile
  bool ButtonisEquiped = false;
  engine::ObjectHandle star1, star2, star3, star4;
  ItemType buttonType = ItemType::Body;
};

}  // namespace kestrom
