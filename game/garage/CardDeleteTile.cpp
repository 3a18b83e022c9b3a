/*
 * Gives a deletion tile its card name and mark, and passes clicks to the AIDeleteManager found
 * kDeleteLevels parents up. isDel mirrors whether ID is in that manager's deleteList, so Click
 * changes the list, the flag and the toggle together.
 */
#include "game/garage/CardDeleteTile.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/common/LocalText.h"
#include "game/garage/AIDeleteManager.h"
#include "game/garage/CardLookups.h"
#include "game/garage/WidgetLevels.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void CardDeleteTile::Describe(engine::ComponentDescriptor<CardDeleteTile>& d) {
  d.Field("desLabel", &CardDeleteTile::desLabel)
      .Field("toggle", &CardDeleteTile::toggle)
      .Field("button", &CardDeleteTile::button)
      .Field("ID", &CardDeleteTile::ID)
      .Field("isDel", &CardDeleteTile::isDel)
      .Operation("Click", &CardDeleteTile::Click);
}

void CardDeleteTile::Init(const std::string& nameKey, int rowId, bool marked) {
  SetLabelText(desLabel, LocalText(world(), nameKey));
  ID = rowId;
  // A card still listed for deletion is drawn marked, so the player sees what a confirm deletes.
  isDel = marked;
  if (marked) Show(toggle, true);
}

void CardDeleteTile::Click() {
  auto* screen = ControllerAbove<AIDeleteManager>(object(), kDeleteLevels, "AIDeleteManager");
  // Leaving before the flag or toggle changes keeps the tile from looking marked when no list
  // holds its id.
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
