/*
 * Adapts a condition card's record to the shared deletion tile: only its name is taken, alongside
 * the row id and mark.
 */
#include "game/garage/UIItemIfDel.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/records/DataItemCard.h"

namespace kestrom {

void UIItemIfDel::Describe(engine::ComponentDescriptor<UIItemIfDel>& d) {
  d.Inherit<CardDeleteTile>();
}

KESTROM_REGISTER_COMPONENT(UIItemIfDel);

void UIItemIfDel::InitIf(const DataItemAIIf& row, int rowId, bool marked) {
  Init(row.name, rowId, marked);
}

}  // namespace kestrom
