/*
 * Shows one number and, when clicked, gives it to the AIBagManager above and closes the picker.
 */
#include "game/garage/UIItemAIPara.h"

#include <string>

#include "engine/core/ComponentDescriptor.h"
#include "game/garage/AIBagManager.h"
#include "game/garage/CardLookups.h"
#include "game/garage/WidgetLevels.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void UIItemAIPara::Describe(engine::ComponentDescriptor<UIItemAIPara>& d) {
  d.Field("desLabel", &UIItemAIPara::desLabel)
      .Field("para", &UIItemAIPara::para)
      .Operation("Click", &UIItemAIPara::Click);
}

KESTROM_REGISTER_COMPONENT(UIItemAIPara);

// Label and para are set from the same value, so a button showing 7 also sends 7.
void UIItemAIPara::InitPara(int value) {
  SetLabelText(desLabel, std::to_string(value));
  para = value;
}

void UIItemAIPara::Click() {
  // The search uses kPopupLevels, not the kBoardLevels of the rule board's buttons.
  auto* editor = ControllerAbove<AIBagManager>(object(), kPopupLevels, "AIBagManager");
  if (!editor) return;
  editor->ChangePara(para);
  editor->CloseAIParaBag();
}

}  // namespace kestrom
