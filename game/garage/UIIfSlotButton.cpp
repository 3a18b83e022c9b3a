/*
 * Remembers which condition place of which rule it stands for and, when clicked, hands that pair
 * to the AIBagManager found above it.
 */
#include "game/garage/UIIfSlotButton.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/garage/AIBagManager.h"
#include "game/garage/CardLookups.h"
#include "game/garage/WidgetLevels.h"

namespace kestrom {

void UIIfSlotButton::Describe(engine::ComponentDescriptor<UIIfSlotButton>& d) {
  d.Field("slotID", &UIIfSlotButton::slotID)
      .Field("id", &UIIfSlotButton::id)
      .Field("button", &UIIfSlotButton::button)
      .Operation("Click", &UIIfSlotButton::Click);
}

KESTROM_REGISTER_COMPONENT(UIIfSlotButton);

void UIIfSlotButton::SetID(int slotid, int placeId) {
  slotID = slotid;
  id = placeId;
}

void UIIfSlotButton::Click() {
  auto* editor = ControllerAbove<AIBagManager>(object(), kBoardLevels, "AIBagManager");
  if (!editor) return;
  // The selection goes first because the two calls after it carry no slot or place number; for
  // slot 2, condition B, only this call passes 2 and 1.
  editor->SelectIfSlot(slotID, id);
  editor->InitBagIf();
  editor->ViewAIBag(object());
}

}  // namespace kestrom
