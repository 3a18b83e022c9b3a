#pragma once

#include <optional>

#include "game/records/User.h"

namespace kestrom {

// Item kinds of inventory rows and shop offers. The wire carries them as plain ints, so a row may
// hold any value; `InventoryTypeFromWire` says whether it is one of these.
enum class InventoryTypeCode : int {
  Body = 0,
  Arm = 1,
  Leg = 2,
  IfCard = 3,
  ThenCard = 4,
  Head = 5,
  Back = 6,
  Plan = 9,
};

std::optional<InventoryTypeCode> InventoryTypeFromWire(int value);

// One owned item: a row of the server's inventory.
struct InventoryItemDB {
  int ID = 0;
  int InventoryType = 0;  // an InventoryTypeCode, unchecked on the wire
  int InventoryID = 0;    // catalogue id within the item's kind
  bool IsEquipped = false;
  std::optional<kestrom::User> User;

  friend bool operator==(const InventoryItemDB&, const InventoryItemDB&) = default;
};

}  // namespace kestrom
