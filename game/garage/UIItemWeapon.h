#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace engine {
class World;
}

namespace kestrom {

class UIBagManager;
struct DataItemPartRow;

// One owned part in the build screen's grid: its name, icon, stars and equipped mark. A click
// equips the part in the tile's slot; an equipped tile takes no click. The build screen is the
// tile's parent.
class UIItemWeapon : public engine::Component {
 public:
  enum class ItemType : int { Body = 0, LeftArm = 1, RightArm = 2, Leg = 3, Head = 4, Back = 5 };

  static void Describe(engine::ComponentDescriptor<UIItemWeapon>& d);

  // `isEquipped` 1 = equipped; `bagPosition` is the part's position in its kind's list.
  void InitBody(const DataItemPartRow& row, int isEquipped, int bagPosition);
  void InitArmLeft(const DataItemPartRow& row, int isEquipped, int bagPosition);
  void InitArmRight(const DataItemPartRow& row, int isEquipped, int bagPosition);
  void InitLeg(const DataItemPartRow& row, int isEquipped, int bagPosition);
  void InitHead(const DataItemPartRow& row, int isEquipped, int bagPosition);
  void InitBack(const DataItemPartRow& row, int isEquipped, int bagPosition);
  // An entry the catalogue cannot show: nothing drawn and no click taken.
  void ShowBlank();
  void SetStar(int star);
  void Equip();

  engine::ObjectHandle nameLabel;
  engine::ObjectHandle icon;
  engine::ObjectHandle toggle;
  engine::ObjectHandle button;
  int bagID = -1;  // none until a row with an icon fills the tile
  engine::ObjectHandle star1, star2, star3, star4;
  ItemType buttonType = ItemType::Body;

 private:
  void Fill(const DataItemPartRow& row, int isEquipped, int bagPosition, ItemType slot);
};

// What both tile kinds share: the face of a row, the stars and the build screen's change
// operation of a slot. A row without an icon has no face (false).
bool FillTileFace(engine::World& world, const engine::ObjectHandle& nameLabel,
                  const engine::ObjectHandle& icon, const DataItemPartRow& row);
void ShowStars(int star, const engine::ObjectHandle& star1, const engine::ObjectHandle& star2,
               const engine::ObjectHandle& star3, const engine::ObjectHandle& star4);
UIBagManager* BuildScreenOf(engine::Object& tile);
void ChangeSlot(UIBagManager& screen, UIItemWeapon::ItemType slot, int bagPosition);

}  // namespace kestrom
