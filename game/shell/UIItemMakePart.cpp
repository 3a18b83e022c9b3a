/*
 * Shows a part as a material tile and dims or restores it. InitMaterial finds the part in the
 * catalogue and hands it to the method for its kind, and all of those end in the same Fill.
 * SetCanMake and SetCantMake change opacity only and do not look at the part.
 */
#include "game/shell/UIItemMakePart.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "game/common/LocalText.h"
#include "game/records/DataBase.h"
#include "game/records/DataItemPart.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void UIItemMakePart::Describe(engine::ComponentDescriptor<UIItemMakePart>& d) {
  d.Field("nameLabel", &UIItemMakePart::nameLabel)
      .Field("icon", &UIItemMakePart::icon)
      .Field("bg", &UIItemMakePart::bg)
      .Operation("SetCanMake", &UIItemMakePart::SetCanMake)
      .Operation("SetCantMake", &UIItemMakePart::SetCantMake);
}

KESTROM_REGISTER_COMPONENT(UIItemMakePart);

void UIItemMakePart::Fill(const DataItemPartRow& row) {
  // Atlas and sprite name are both required; if either is missing, not even the name is written.
  if (row.iconAtlas.empty() || row.iconName.empty()) return;
  SetLabelText(nameLabel, LocalText(world(), row.name));
  SetSprite(icon, row.iconAtlas, row.iconName);
}

void UIItemMakePart::InitBody(const DataItemPartRow& row) {
  Fill(row);
}
void UIItemMakePart::InitArm(const DataItemPartRow& row) {
  Fill(row);
}
void UIItemMakePart::InitLeg(const DataItemPartRow& row) {
  Fill(row);
}
void UIItemMakePart::InitHead(const DataItemPartRow& row) {
  Fill(row);
}
void UIItemMakePart::InitBack(const DataItemPartRow& row) {
  Fill(row);
}

void UIItemMakePart::InitMaterial(const DataBase& catalogue, DataItemPlan::ItemType kind, int id) {
  const DataItemPartRow* row = catalogue.FindPart(kind, id);
  if (!row) return;
  // The kind chooses the entry point only. A change meant for one kind belongs in its own Init
  // method, while a change in Fill reaches all five.
  switch (kind) {
    case DataItemPlan::ItemType::Body:
      InitBody(*row);
      break;
    case DataItemPlan::ItemType::Arm:
      InitArm(*row);
      break;
    case DataItemPlan::ItemType::Leg:
      InitLeg(*row);
      break;
    case DataItemPlan::ItemType::Head:
      InitHead(*row);
      break;
    case DataItemPlan::ItemType::Back:
      InitBack(*row);
      break;
  }
}

// Icon and background fade together, but the name label keeps its full strength.
void UIItemMakePart::SetAlpha(float alpha) {
  SetSpriteAlpha(icon, alpha);
  SetSpriteAlpha(bg, alpha);
}
void UIItemMakePart::SetCanMake() {
  SetAlpha(1.0f);
}
void UIItemMakePart::SetCantMake() {
  SetAlpha(0.5f);
}

}  // namespace kestrom
