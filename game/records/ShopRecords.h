#pragma once

#include <optional>

#include "game/records/User.h"

namespace kestrom {

// A part row of the full shop catalogue; `Type` is an InventoryTypeCode, `Price` is gold.
struct ShopPart {
  int ID = 0;
  int Type = 0;
  int ItemID = 0;
  int Price = 0;
  bool Sold = false;

  friend bool operator==(const ShopPart&, const ShopPart&) = default;
};

// A card row of the full shop catalogue, priced in gold.
struct ShopAIPart {
  int ID = 0;
  int Type = 0;
  int ItemID = 0;
  int Price = 0;
  bool Sold = false;

  friend bool operator==(const ShopAIPart&, const ShopAIPart&) = default;
};

// A plan row of the handbook.
struct ShopPlan {
  int ID = 0;
  int ItemID = 0;
  int Price = 0;
  bool Sold = false;
  int Star = 0;

  friend bool operator==(const ShopPlan&, const ShopPlan&) = default;
};

// A part in the account's current shop offer.
struct TempShopPart {
  int ID = 0;
  int Type = 0;
  int ItemID = 0;
  int Price = 0;
  bool Sold = false;
  std::optional<kestrom::User> User;

  friend bool operator==(const TempShopPart&, const TempShopPart&) = default;
};

// A card in the account's current shop offer.
struct TempShopAIPart {
  int ID = 0;
  int Type = 0;
  int ItemID = 0;
  int Price = 0;
  bool Sold = false;
  std::optional<kestrom::User> User;

  friend bool operator==(const TempShopAIPart&, const TempShopAIPart&) = default;
};

// A plan in the account's current shop offer, priced in gems; plans have no `Type`.
struct TempShopPlan {
  int ID = 0;
  int ItemID = 0;
  int Price = 0;
  bool Sold = false;
  std::optional<kestrom::User> User;

  friend bool operator==(const TempShopPlan&, const TempShopPlan&) = default;
};

}  // namespace kestrom
