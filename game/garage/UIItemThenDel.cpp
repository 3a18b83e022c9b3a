#include "game/garage/UIItemThenDel.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/common/LocalText.h"
#include "game/garage/AIDeleteManager.h"
#include "game/garage/CardLookups.h"
#include "game/garage/WidgetLevels.h"
#include "game/records/DataItemCard.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void UIItemThenDel::Describe(engine::ComponentDescriptor<UIItemThenDel>& d) {
  d.Field("desLabel", &UIItemThenDel::desLabel)
      .Field("toggle", &UIItemThenDel::toggle)
      .Field("button", &UIItemThenDel::button)
      .Field("ID", &UIItemThenDel::ID)
      .Field("isDel", &UIItemThenDel::isDel)
      .Operation("Click", &UIItemThenDel::Click);
}

KESTROM_REGISTER_COMPONENT(UIItemThenDel);

void UIItemThenDel::InitThen(const DataItemAIThen& row, int rowId, bool marked) {
  SetLabelText(desLabel, LocalText(world(), row.name));
  ID = rowId;
  // A card still listed for deletion is drawn marked, so the player sees what a confirm deletes.
  isDel = marked;
  if (marked) Show(toggle, true);
}

void UIItemThenDel::Click() {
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
