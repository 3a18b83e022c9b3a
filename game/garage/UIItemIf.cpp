/*
 * Fills one condition-card tile and forwards its click to the AIBagManager found above it. InitIf
 * has to run first, because Click passes on the bagID stored there.
 */
#include "game/garage/UIItemIf.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/garage/AIBagManager.h"
#include "game/garage/CardLookups.h"
#include "game/garage/CardTileLook.h"
#include "game/garage/WidgetLevels.h"
#include "game/records/DataItemCard.h"

namespace kestrom {

void UIItemIf::Describe(engine::ComponentDescriptor<UIItemIf>& d) {
  d.Field("desLabel", &UIItemIf::desLabel)
      .Field("toggle", &UIItemIf::toggle)
      .Field("button", &UIItemIf::button)
      .Field("bagID", &UIItemIf::bagID)
      .Operation("Click", &UIItemIf::Click);
}

KESTROM_REGISTER_COMPONENT(UIItemIf);

void UIItemIf::InitIf(const DataItemAIIf& row, bool isEquipped, int bagPosition) {
  ShowCardTile(*this, desLabel, toggle, button, row.name, isEquipped);
  bagID = bagPosition;
}

void UIItemIf::Click() {
  auto* editor = ControllerAbove<AIBagManager>(object(), kPopupLevels, "AIBagManager");
  if (!editor) return;
  // The owned-list position goes out, not the tile's place in the grid, so sorting the display
  // does not change which card is picked.
  editor->ChangeIf(bagID);
  editor->CloseAIBag();
}

}  // namespace kestrom
