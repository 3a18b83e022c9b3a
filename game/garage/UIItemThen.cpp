/*
 * Fills one action-card tile and forwards its click and its hint button to the AIBagManager found
 * above it. Both use the bagID stored by InitThen, so the tile has to be filled first.
 */
#include "game/garage/UIItemThen.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/garage/AIBagManager.h"
#include "game/garage/CardLookups.h"
#include "game/garage/CardTileLook.h"
#include "game/garage/WidgetLevels.h"
#include "game/records/DataItemCard.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void UIItemThen::Describe(engine::ComponentDescriptor<UIItemThen>& d) {
  d.Field("desLabel", &UIItemThen::desLabel)
      .Field("toggle", &UIItemThen::toggle)
      .Field("button", &UIItemThen::button)
      .Field("bagID", &UIItemThen::bagID)
      .Field("buttonHint", &UIItemThen::buttonHint)
      .Operation("Click", &UIItemThen::Click)
      .Operation("Hint", &UIItemThen::Hint);
}

KESTROM_REGISTER_COMPONENT(UIItemThen);

void UIItemThen::InitThen(const DataItemAIThen& row, bool isEquipped, int bagPosition) {
  // Set both ways on each fill, so a tile refilled with a card without a hint does not keep the
  // earlier card's button.
  Show(buttonHint, row.hasHint);
  ShowCardTile(*this, desLabel, toggle, button, row.name, isEquipped);
  bagID = bagPosition;
}

void UIItemThen::Click() {
  auto* editor = ControllerAbove<AIBagManager>(object(), kPopupLevels, "AIBagManager");
  if (!editor) return;
  editor->ChangeThen(bagID);
  editor->CloseAIBag();
}

void UIItemThen::Hint() {
  if (auto* editor = ControllerAbove<AIBagManager>(object(), kPopupLevels, "AIBagManager")) {
    // Unlike Click, this changes no card and does not close the popup.
    editor->HintThen(bagID);
  }
}

}  // namespace kestrom
