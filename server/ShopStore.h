#pragma once

#include <optional>
#include <vector>

#include "game/records/DateTime.h"
#include "game/records/InventoryItemDB.h"
#include "server/Database.h"

namespace kestrom::server {

// One row of an account's current offer: what it sells, at what price, whether it is sold.
struct OfferRow {
  int id = 0;
  int type = 0;
  int item = 0;
  int price = 0;
  bool sold = false;
};

enum class OfferKind : int { Part = 0, Card = 1, Plan = 2 };

// The shop's tables: each account's offer and when it was last renewed, and the inventory rows
// a purchase adds. Tables are made on first use, beside the accounts' own.
class ShopStore {
 public:
  explicit ShopStore(Database& database);

  struct State {
    DateTime renewed;
    int renewals = 0;
  };
  std::optional<State> LoadState(int userId);
  bool SaveState(int userId, const State& state);

  // The offer of one kind, in position order.
  std::vector<OfferRow> LoadOffer(int userId, OfferKind kind);
  bool ReplaceOffer(int userId, OfferKind kind, const std::vector<OfferRow>& rows);
  bool MarkSold(int rowId);

  int CountItems(int userId);
  bool AddItem(int userId, int inventoryType, int inventoryId);

 private:
  Database& database_;
};

}  // namespace kestrom::server
