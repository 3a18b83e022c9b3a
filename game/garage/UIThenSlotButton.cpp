/*
 * Serves an empty action slot on the rule board: a click opens the card popup for it, and the add
 * operation asks for one more slot. Both go to the AIBagManager above, using the ids SetID stored.
 */
#include "game/garage/UIThenSlotButton.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/garage/AIBagManager.h"
#include "game/garage/CardLookups.h"
#include "game/garage/WidgetLevels.h"

namespace kestrom {

void UIThenSlotButton::Describe(engine::ComponentDescriptor<UIThenSlotButton>& d) {
  d.Field("slotID", &UIThenSlotButton::slotID)
      .Field("ID", &UIThenSlotButton::ID)
      .Field("button", &UIThenSlotButton::button)
      .Operation("Click", &UIThenSlotButton::Click)
      .Operation("AddSlot", &UIThenSlotButton::AddSlot);
}

KESTROM_REGISTER_COMPONENT(UIThenSlotButton);

void UIThenSlotButton::SetID(int slotid, int slotIndex) {
  slotID = slotid;
  ID = slotIndex;
}

void UIThenSlotButton::Click() {
  auto* editor = ControllerAbove<AIBagManager>(object(), kBoardLevels, "AIBagManager");
  if (!editor) return;
  // The popup is viewed last, once the Then bag has been set up and the target slot selected.
  editor->InitBagThen();
  editor->SelectThenSlot(slotID, ID);
  editor->ViewAIBag(object());
}

void UIThenSlotButton::AddSlot() {
  if (auto* editor = ControllerAbove<AIBagManager>(object(), kBoardLevels, "AIBagManager")) {
    // Only slotID is passed: the new slot goes to the rule, whichever action slot's button was
    // used.
    editor->AddThenSlot(slotID);
  }
}

}  // namespace kestrom
