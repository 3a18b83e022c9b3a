/*
 * Adapts an action card's record to the shared deletion tile: only its name is taken, alongside
 * the row id and mark.
 */
#include "game/garage/UIItemThenDel.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/records/DataItemCard.h"

namespace kestrom {

void UIItemThenDel::Describe(engine::ComponentDescriptor<UIItemThenDel>& d) {
  d.Inherit<CardDeleteTile>();
}

KESTROM_REGISTER_COMPONENT(UIItemThenDel);

void UIItemThenDel::InitThen(const DataItemAIThen& row, int rowId, bool marked) {
  Init(row.name, rowId, marked);
}

}  // namespace kestrom
