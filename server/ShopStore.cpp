/*
 * Keeps the shop's rows in the database through short prepared statements. shop_state holds one
 * row per account and shop_offers one row per offered good, whose position is the index a purchase
 * request names. None of the methods opens a transaction, so a caller that needs several writes to
 * stand or fall together must hold one around them.
 */
#include "server/ShopStore.h"

namespace kestrom::server {

namespace {

// AUTOINCREMENT keeps SQLite from handing out the id of a deleted offer row again, so an id from a
// replaced offer cannot mark a new row sold. The items table used further down is not made here.
constexpr const char* kTables = R"sql(
CREATE TABLE IF NOT EXISTS shop_state (
  user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
  renewed TEXT NOT NULL,
  renewals INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS shop_offers (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  kind INTEGER NOT NULL,
  position INTEGER NOT NULL,
  item_type INTEGER NOT NULL,
  item_id INTEGER NOT NULL,
  price INTEGER NOT NULL,
  sold INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS shop_offers_by_user ON shop_offers(user_id, kind, position);
)sql";

}  // namespace

ShopStore::ShopStore(Database& database) : database_(database) {
  database_.Execute(kTables);
}

std::optional<ShopStore::State> ShopStore::LoadState(int userId) {
  Statement read(database_, "SELECT renewed, renewals FROM shop_state WHERE user_id = ?1");
  read.Bind(1, userId);
  if (!read.Step()) return std::nullopt;
  const auto renewed = ParseDateTime(read.Text(0));
  if (!renewed) return std::nullopt;
  return State{*renewed, static_cast<int>(read.Int(1))};
}

bool ShopStore::SaveState(int userId, const State& state) {
  Statement write(database_,
                  "INSERT INTO shop_state (user_id, renewed, renewals) VALUES (?1, ?2, ?3) "
                  "ON CONFLICT(user_id) DO UPDATE SET renewed = ?2, renewals = ?3");
  return write.Bind(1, userId).Bind(2, FormatDateTime(state.renewed)).Bind(3, state.renewals).Run();
}

std::vector<OfferRow> ShopStore::LoadOffer(int userId, OfferKind kind) {
  Statement read(database_,
                 "SELECT id, item_type, item_id, price, sold FROM shop_offers "
                 "WHERE user_id = ?1 AND kind = ?2 ORDER BY position");
  read.Bind(1, userId).Bind(2, static_cast<int>(kind));
  std::vector<OfferRow> rows;
  while (read.Step()) {
    rows.push_back(OfferRow{static_cast<int>(read.Int(0)), static_cast<int>(read.Int(1)),
                            static_cast<int>(read.Int(2)), static_cast<int>(read.Int(3)),
                            read.Int(4) != 0});
  }
  return rows;
}

// Positions are numbered from 0 in the order of `rows`; their id and sold fields are ignored, as
// new rows start unsold with ids of their own. On false the old rows may already be gone.
bool ShopStore::ReplaceOffer(int userId, OfferKind kind, const std::vector<OfferRow>& rows) {
  Statement clear(database_, "DELETE FROM shop_offers WHERE user_id = ?1 AND kind = ?2");
  if (!clear.Bind(1, userId).Bind(2, static_cast<int>(kind)).Run()) return false;
  Statement add(database_,
                "INSERT INTO shop_offers (user_id, kind, position, item_type, item_id, price, "
                "sold) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0)");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The statement is reused, and SQLite accepts new bindings only after a reset.
    add.Reset();
    add.Bind(1, userId)
        .Bind(2, static_cast<int>(kind))
        .Bind(3, static_cast<std::int64_t>(i))
        .Bind(4, rows[i].type)
        .Bind(5, rows[i].item)
        .Bind(6, rows[i].price);
    if (!add.Run()) return false;
  }
  return true;
}

bool ShopStore::MarkSold(int rowId) {
  Statement write(database_, "UPDATE shop_offers SET sold = 1 WHERE id = ?1 AND sold = 0");
  // An UPDATE that matches no row still succeeds, so the change count is what tells a fresh sale
  // from a row that is missing or was sold before.
  return write.Bind(1, rowId).Run() && database_.Changes() == 1;
}

int ShopStore::CountItems(int userId) {
  Statement count(database_, "SELECT COUNT(*) FROM items WHERE user_id = ?1");
  count.Bind(1, userId);
  return count.Step() ? static_cast<int>(count.Int(0)) : 0;
}

bool ShopStore::AddItem(int userId, int inventoryType, int inventoryId) {
  Statement add(database_,
                "INSERT INTO items (user_id, inventory_type, inventory_id, is_equipped) "
                "VALUES (?1, ?2, ?3, 0)");
  return add.Bind(1, userId).Bind(2, inventoryType).Bind(3, inventoryId).Run();
}

}  // namespace kestrom::server
