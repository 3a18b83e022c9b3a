#pragma once

#include <optional>

#include "game/records/User.h"

namespace kestrom {

// Shop rows of parts and of cards have one shape; the goods tag only keeps their record types
// apart.
struct PartGoods;
struct CardGoods;

// A row of the full shop catalogue; `Type` is an InventoryTypeCode, `Price` is gold.
template <typename Goods>
struct ShopRow {
  int ID = 0;
  int Type = 0;
  int ItemID = 0;
  int Price = 0;
  bool Sold = false;

  friend bool operator==(const ShopRow&, const ShopRow&) = default;
};

using ShopPart = ShopRow<PartGoods>;
using ShopAIPart = ShopRow<CardGoods>;

// A plan row of the handbook.
struct ShopPlan {
  int ID = 0;
  int ItemID = 0;
  int Price = 0;
  bool Sold = false;
  int Star = 0;

  friend bool operator==(const ShopPlan&, const ShopPlan&) = default;
};

// A row of the account's current shop offer.
template <typename Goods>
struct TempShopRow {
  int ID = 0;
  int Type = 0;
  int ItemID = 0;
  int Price = 0;
  bool Sold = false;
  std::optional<kestrom::User> User;

  friend bool operator==(const TempShopRow&, const TempShopRow&) = default;
};

using TempShopPart = TempShopRow<PartGoods>;
using TempShopAIPart = TempShopRow<CardGoods>;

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
