#pragma once

#include <string_view>
#include <vector>

#include "game/records/BagItem.h"
#include "game/records/InventoryItemDB.h"

namespace kestrom {

class DataBase;
struct DataItemPartRow;

// The catalogue row of the owned part at `position` of its kind's bag list. Positions come
// from records and saved builds and catalogue ids from the server, so both are checked: null,
// with a log line naming `place`, when there is no catalogue or list, the position is outside
// the list or the id names no usable row of `kind`.
const DataItemPartRow* OwnedPartRow(const DataBase* catalogue, const std::vector<BagItem>* list,
                                    InventoryTypeCode kind, int position, std::string_view place);

// The owned item at `position`, or null when the position is outside the list.
BagItem* OwnedItem(std::vector<BagItem>* list, int position);

}  // namespace kestrom
