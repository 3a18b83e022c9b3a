/*
 * Reads a bag list by position behind a bounds check, giving either the owned item or its
 * catalogue row.
 */
#include "game/garage/OwnedPartLookup.h"

#include "engine/core/Log.h"
#include "game/records/DataBase.h"

namespace kestrom {

// Stays silent on a miss, unlike OwnedPartRow, so callers can pass -1 for an empty slot. The
// pointer leads into the vector and ends with any change of its size.
BagItem* OwnedItem(std::vector<BagItem>* list, int position) {
  if (!list || position < 0 || static_cast<std::size_t>(position) >= list->size()) return nullptr;
  return &(*list)[static_cast<std::size_t>(position)];
}

const DataItemPartRow* OwnedPartRow(const DataBase* catalogue, const std::vector<BagItem>* list,
                                    InventoryTypeCode kind, int position, std::string_view place) {
  if (!catalogue || !list) {
    engine::LogWarning("{}: no catalogue or bag to read position {} from", place, position);
    return nullptr;
  }
  if (position < 0 || static_cast<std::size_t>(position) >= list->size()) {
    engine::LogWarning("{}: position {} is outside the {} owned parts", place, position,
                       list->size());
    return nullptr;
  }
  // The bag entry supplies the catalogue id, and kind picks which parts that id is looked up
  // among.
  const int id = (*list)[static_cast<std::size_t>(position)].id;
  const DataItemPartRow* row = catalogue->FindPart(kind, id);
  if (!row)
    engine::LogWarning("{}: catalogue id {} at position {} has no row", place, id, position);
  return row;
}

}  // namespace kestrom
