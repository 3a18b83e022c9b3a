/*
 * Turns a raw wire int into an item kind; values between the kinds, such as 7, give nothing.
 */
#include "game/records/InventoryItemDB.h"

namespace kestrom {

std::optional<InventoryTypeCode> InventoryTypeFromWire(int value) {
  switch (value) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
      return static_cast<InventoryTypeCode>(value);
    default:
      return std::nullopt;
  }
}

}  // namespace kestrom
