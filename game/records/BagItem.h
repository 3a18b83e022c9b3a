#pragma once

namespace kestrom {

// One owned item of the inventory store.
struct BagItem {
  int id = 0;               // catalogue id within the item's kind
  bool isEquipped = false;  // derived from the placement; never sent
  int index = 0;            // row id of the server's inventory row
  int bagID = 0;            // position in its kind's list (0 for plans)

  friend bool operator==(const BagItem&, const BagItem&) = default;
};

}  // namespace kestrom
