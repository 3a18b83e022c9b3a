/*
 * Turns inventory changes into SQL on the account database, with robots, bags, builds and
 * challenge standings kept as JSON text. Builds are rewritten as a whole list per user, items are
 * changed row by row, and fights go from open to closed in one table shared by arena and
 * challenge. Failures come back as false or an empty optional, and no method here opens a
 * transaction. A caller that combines several writes must therefore wrap them itself and give up
 * on the first failure.
 */
#include "server/InventoryStore.h"

#include "engine/core/Log.h"
#include "game/records/RecordCodec.h"

namespace kestrom::server {

namespace {

// Run each time a store is constructed, which IF NOT EXISTS makes harmless for existing data. For
// the same reason, a column changed here does not reach a table that already exists.
constexpr const char* kTables = R"sql(
CREATE TABLE IF NOT EXISTS ai_builds (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users(id),
  slot INTEGER NOT NULL,
  build_json TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS gear_builds (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users(id),
  slot INTEGER NOT NULL,
  build_json TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS issued_fights (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users(id),
  kind TEXT NOT NULL,
  target_id INTEGER NOT NULL,
  stamp TEXT NOT NULL,
  open INTEGER NOT NULL
);
)sql";

// These words are stored in the kind column, so changing one would leave the rows already written
// out of reach.
constexpr std::string_view kArena = "arena";
constexpr std::string_view kChallenge = "challenge";

// The query must give the row id as its first column and the JSON as its second.
template <typename T>
std::vector<T> LoadBuilds(Database& database, const char* sql, int userId) {
  Statement read(database, sql);
  read.Bind(1, userId);
  std::vector<T> builds;
  while (read.Step()) {
    Result<T> build = ReadRecord<T>(read.Text(1));
    // One unreadable row costs only that build; the rest of the list still loads.
    if (!build) {
      engine::LogError("server database: a saved build of user {} is unreadable; skipped", userId);
      continue;
    }
    // The JSON was saved with ID 0, so the id has to come from the row.
    build.value().ID = static_cast<int>(read.Int(0));
    builds.push_back(std::move(build).value());
  }
  return builds;
}

// Replaces the whole list: the user's rows are deleted and the given ones inserted, so an empty
// list clears them and every save gives the builds new row ids. If an insert fails, the old rows
// are already gone, and only the caller's transaction can bring them back.
template <typename T>
bool SaveBuilds(Database& database, const char* table, int userId, std::span<const T> builds) {
  // A table name cannot be a bound parameter, so it is joined into the text. The callers here pass
  // fixed names, and it must stay that way.
  Statement clear(database, std::string("DELETE FROM ") + table + " WHERE user_id = ?1");
  if (!clear.Bind(1, userId).Run()) return false;
  Statement add(database, std::string("INSERT INTO ") + table +
                              " (user_id, slot, build_json) VALUES (?1, ?2, ?3)");
  int slot = 0;
  for (const T& build : builds) {
    T stored = build;
    stored.ID = 0;
    // A statement that has run must be reset before it takes new values.
    add.Reset();
    // The slot records the list order: three builds get 0, 1 and 2, and loading sorts by it.
    if (!add.Bind(1, userId).Bind(2, slot++).Bind(3, WriteRecord(stored)).Run()) return false;
  }
  return true;
}

}  // namespace

InventoryStore::InventoryStore(Database& database) : database_(database) {
  // The tables are attempted only on a database that opened properly; ok() reports both conditions
  // as one.
  ok_ = database_.ok() && database_.Execute(kTables);
  if (!ok_) engine::LogError("server database: the inventory tables could not be made");
}

bool InventoryStore::SaveRobot(int userId, const Robot& robot) {
  Robot stored = robot;
  // The user and the id are left out of the JSON; the row is found by its user_id column.
  stored.User.reset();
  stored.ID = 0;
  Statement update(database_, "UPDATE robots SET robot_json = ?2 WHERE user_id = ?1");
  // An update that matches no row still runs without error, so the count is what reveals a user
  // without a robot row. Saving an unchanged robot passes, as SQLite counts matched rows.
  return update.Bind(1, userId).Bind(2, WriteRecord(stored)).Run() && database_.Changes() == 1;
}

bool InventoryStore::SaveBag(int userId, const Bag& bag) {
  Bag stored = bag;
  stored.User.reset();
  stored.ID = 0;
  Statement update(database_, "UPDATE bags SET bag_json = ?2 WHERE user_id = ?1");
  return update.Bind(1, userId).Bind(2, WriteRecord(stored)).Run() && database_.Changes() == 1;
}

std::optional<int> InventoryStore::AddItem(int userId, const InventoryItemDB& item) {
  // New items start unequipped, and whatever equipped flag the given record has is not read.
  Statement add(database_,
                "INSERT INTO items (user_id, inventory_type, inventory_id, is_equipped) "
                "VALUES (?1, ?2, ?3, 0)");
  if (!add.Bind(1, userId).Bind(2, item.InventoryType).Bind(3, item.InventoryID).Run()) {
    return std::nullopt;
  }
  return static_cast<int>(database_.LastInsertId());
}

bool InventoryStore::DeleteItem(int userId, int rowId) {
  // Both ids must match, so a row of another user is not deleted and the result is false.
  Statement remove(database_, "DELETE FROM items WHERE id = ?1 AND user_id = ?2");
  return remove.Bind(1, rowId).Bind(2, userId).Run() && database_.Changes() == 1;
}

bool InventoryStore::SetEquipped(int userId, std::span<const int> rows) {
  // Clearing first means the caller passes the full set, not a difference; an empty list leaves
  // nothing equipped.
  Statement clear(database_, "UPDATE items SET is_equipped = 0 WHERE user_id = ?1");
  if (!clear.Bind(1, userId).Run()) return false;
  Statement mark(database_, "UPDATE items SET is_equipped = 1 WHERE id = ?1 AND user_id = ?2");
  for (int row : rows) {
    mark.Reset();
    if (!mark.Bind(1, row).Bind(2, userId).Run()) return false;
  }
  return true;
}

std::vector<AIBuild> InventoryStore::LoadAIBuilds(int userId) {
  return LoadBuilds<AIBuild>(
      database_, "SELECT id, build_json FROM ai_builds WHERE user_id = ?1 ORDER BY slot", userId);
}

bool InventoryStore::SaveAIBuilds(int userId, std::span<const AIBuild> builds) {
  return SaveBuilds(database_, "ai_builds", userId, builds);
}

std::vector<GearBuild> InventoryStore::LoadGearBuilds(int userId) {
  return LoadBuilds<GearBuild>(
      database_, "SELECT id, build_json FROM gear_builds WHERE user_id = ?1 ORDER BY slot", userId);
}

bool InventoryStore::SaveGearBuilds(int userId, std::span<const GearBuild> builds) {
  return SaveBuilds(database_, "gear_builds", userId, builds);
}

std::optional<int> InventoryStore::Issue(int userId, std::string_view kind, int targetId,
                                         std::string_view stamp) {
  // The 1 marks the fight as open until CloseFight, or a newer challenge, sets it to 0.
  Statement add(database_,
                "INSERT INTO issued_fights (user_id, kind, target_id, stamp, open) "
                "VALUES (?1, ?2, ?3, ?4, 1)");
  if (!add.Bind(1, userId).Bind(2, kind).Bind(3, targetId).Bind(4, stamp).Run()) {
    return std::nullopt;
  }
  return static_cast<int>(database_.LastInsertId());
}

std::optional<int> InventoryStore::IssueArenaFight(int userId, int arenaId,
                                                   std::string_view entryStamp) {
  return Issue(userId, kArena, arenaId, entryStamp);
}

std::optional<int> InventoryStore::IssueChallenge(int userId, const Challenge& standing) {
  // A new standing replaces one still open: only the last challenge handed out is paid.
  Statement close(
      database_, "UPDATE issued_fights SET open = 0 WHERE user_id = ?1 AND kind = ?2 AND open = 1");
  // Having nothing to close is no failure, so a user's first challenge passes here.
  if (!close.Bind(1, userId).Bind(2, kChallenge).Run()) return std::nullopt;
  // A challenge has no target entry. The 0 must match the one OpenChallenge searches for.
  return Issue(userId, kChallenge, 0, WriteRecord(standing));
}

std::optional<IssuedFight> InventoryStore::OpenFight(int userId, std::string_view kind,
                                                     int targetId) {
  Statement find(database_,
                 "SELECT id, target_id, stamp FROM issued_fights WHERE user_id = ?1 AND kind = ?2 "
                 "AND target_id = ?3 AND open = 1 ORDER BY id DESC LIMIT 1");
  // Ids grow with each insert, so the highest one is the fight issued last if several are open for
  // the same target.
  find.Bind(1, userId).Bind(2, kind).Bind(3, targetId);
  if (!find.Step()) return std::nullopt;
  return IssuedFight{static_cast<int>(find.Int(0)), static_cast<int>(find.Int(1)), find.Text(2)};
}

std::optional<IssuedFight> InventoryStore::OpenArenaFight(int userId, int arenaId) {
  return OpenFight(userId, kArena, arenaId);
}

std::optional<IssuedFight> InventoryStore::OpenChallenge(int userId) {
  return OpenFight(userId, kChallenge, 0);
}

std::optional<Challenge> InventoryStore::LastChallenge(int userId) {
  // The open flag is not part of the condition, so a paid standing is found too, with the stamp
  // that CloseFight wrote.
  Statement find(database_,
                 "SELECT stamp FROM issued_fights WHERE user_id = ?1 AND kind = ?2 "
                 "ORDER BY id DESC LIMIT 1");
  find.Bind(1, userId).Bind(2, kChallenge);
  if (!find.Step()) return std::nullopt;
  Result<Challenge> standing = ReadRecord<Challenge>(find.Text(0));
  // A standing that cannot be read gives the same result as having none.
  if (!standing) return std::nullopt;
  return std::move(standing).value();
}

bool InventoryStore::CloseFight(int fightId, std::string_view stamp) {
  // The stamp is replaced in the same update that closes the fight. For a challenge, this is how
  // the standing after the win reaches LastChallenge.
  Statement close(database_, "UPDATE issued_fights SET open = 0, stamp = ?2 WHERE id = ?1");
  return close.Bind(1, fightId).Bind(2, stamp).Run() && database_.Changes() == 1;
}

}  // namespace kestrom::server
