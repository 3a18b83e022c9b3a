#include "game/garage/UIItemIfDel.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/common/LocalText.h"
#include "game/garage/AIDeleteManager.h"
#include "game/garage/CardLookups.h"
#include "game/garage/WidgetLevels.h"
#include "game/records/DataItemCard.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void UIItemIfDel::Describe(engine::ComponentDescriptor<UIItemIfDel>& d) {
  d.Field("desLabel", &UIItemIfDel::desLabel)
      .Field("toggle", &UIItemIfDel::toggle)
      .Field("button", &UIItemIfDel::button)
      .Field("ID", &UIItemIfDel::ID)
      .Field("isDel", &UIItemIfDel::isDel)
      .Operation("Click", &UIItemIfDel::Click);
}

KESTROM_REGISTER_COMPONENT(UIItemIfDel);

void UIItemIfDel::InitIf(const DataItemAIIf& row, int rowId, bool marked) {
  SetLabelText(desLabel, LocalText(world(), row.name));
  ID = rowId;
  // A card still listed for deletion is drawn marked, so the player sees what a confirm deletes.
  isDel = marked;
  if (marked) Show(toggle, true);
}

void UIItemIfDel::Click() {
  auto* screen = ControllerAbove<AIDeleteManager>(object(), kDeleteLevels, "AIDeleteManager");
  if (!screen) return;
  if (isDel) {
    screen->RemoveItemInList(ID);
    isDel = false;
    Show(toggle, false);
  } else {
    screen->AddItemInList(ID);
    isDel = true;
    Show(toggle, true);
  }
}

}  // namespace kestrom
