/*
 * Labels a rule's switch and, on a click, passes the rule's slot number to the AIBagManager found
 * above this object, which makes the change.
 */
#include "game/garage/UIIfAndOrButton.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/common/LocalText.h"
#include "game/garage/AIBagManager.h"
#include "game/garage/CardLookups.h"
#include "game/garage/WidgetLevels.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void UIIfAndOrButton::Describe(engine::ComponentDescriptor<UIIfAndOrButton>& d) {
  d.Field("slotID", &UIIfAndOrButton::slotID)
      .Field("label", &UIIfAndOrButton::label)
      .Operation("Click", &UIIfAndOrButton::Click);
}

KESTROM_REGISTER_COMPONENT(UIIfAndOrButton);

// The value of andor is not kept: 1 shows the UI_AI_OR text, and anything else, such as 0, shows
// UI_AI_AND.
void UIIfAndOrButton::SetID(int slotid, int andor) {
  slotID = slotid;
  SetLabelText(label, LocalText(world(), andor == 1 ? "UI_AI_OR" : "UI_AI_AND"));
}

void UIIfAndOrButton::Click() {
  if (auto* editor = ControllerAbove<AIBagManager>(object(), kBoardLevels, "AIBagManager")) {
    editor->ChangeIfAndOr(slotID);
  }
}

}  // namespace kestrom
