/*
 * Stores friendships in one SQLite table as two mirrored rows, each holding one account's view of
 * the other. Reads return a single side, whereas status changes and deletions match both
 * directions in one statement. A write's result tells whether it ran and, where it matters,
 * whether the expected rows were there.
 */
#include "server/FriendStore.h"

namespace kestrom::server {

namespace {

// The unique pair makes a repeated insert fail instead of listing a friend twice. SQLite applies
// the cascades only while foreign key enforcement is on for the connection.
constexpr const char* kTables = R"sql(
CREATE TABLE IF NOT EXISTS friends (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  friend_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  status INTEGER NOT NULL,
  UNIQUE (user_id, friend_id)
);
)sql";

// Columns are read by position, so both SELECTs below must keep this order.
FriendRow RowOf(const Statement& read) {
  return FriendRow{static_cast<int>(read.Int(0)), static_cast<int>(read.Int(1)),
                   static_cast<int>(read.Int(2)), read.Text(3), static_cast<int>(read.Int(4))};
}

}  // namespace

FriendStore::FriendStore(Database& database) : database_(database) {
  database_.Execute(kTables);
}

std::vector<FriendRow> FriendStore::List(int userId) {
  Statement read(database_,
                 "SELECT id, user_id, friend_id, name, status FROM friends WHERE user_id = ?1 "
                 "ORDER BY id");
  read.Bind(1, userId);
  std::vector<FriendRow> rows;
  while (read.Step()) rows.push_back(RowOf(read));
  return rows;
}

std::optional<FriendRow> FriendStore::Find(int userId, int friendId) {
  Statement read(database_,
                 "SELECT id, user_id, friend_id, name, status FROM friends "
                 "WHERE user_id = ?1 AND friend_id = ?2");
  read.Bind(1, userId).Bind(2, friendId);
  if (!read.Step()) return std::nullopt;
  return RowOf(read);
}

bool FriendStore::AddPair(int askerId, int otherId) {
  Statement add(database_,
                "INSERT INTO friends (user_id, friend_id, name, status) VALUES (?1, ?2, '', ?3)");
  if (!add.Bind(1, askerId).Bind(2, otherId).Bind(3, 0).Run()) return false;
  // The statement runs again with the ids swapped: AddPair(3, 8) writes (3, 8) with status 0, then
  // (8, 3) with status 1. If the second insert fails the first has already run, so callers need a
  // transaction around this.
  add.Reset();
  return add.Bind(1, otherId).Bind(2, askerId).Bind(3, 1).Run();
}

bool FriendStore::SetStatusBoth(int userId, int friendId, int status) {
  Statement write(database_,
                  "UPDATE friends SET status = ?3 WHERE (user_id = ?1 AND friend_id = ?2) OR "
                  "(user_id = ?2 AND friend_id = ?1)");
  // Anything but two changed rows means a side is missing; the false then keeps the caller from
  // committing.
  return write.Bind(1, userId).Bind(2, friendId).Bind(3, status).Run() && database_.Changes() == 2;
}

bool FriendStore::DeletePair(int userId, int friendId) {
  Statement remove(database_,
                   "DELETE FROM friends WHERE (user_id = ?1 AND friend_id = ?2) OR "
                   "(user_id = ?2 AND friend_id = ?1)");
  // One row is enough here, so a lone half of a pair can be deleted too.
  return remove.Bind(1, userId).Bind(2, friendId).Run() && database_.Changes() > 0;
}

bool FriendStore::Rename(int userId, int friendId, const std::string& name) {
  Statement write(database_, "UPDATE friends SET name = ?3 WHERE user_id = ?1 AND friend_id = ?2");
  return write.Bind(1, userId).Bind(2, friendId).Bind(3, name).Run() && database_.Changes() == 1;
}

bool FriendStore::DeleteUser(int userId) {
  Statement remove(database_, "DELETE FROM friends WHERE user_id = ?1 OR friend_id = ?1");
  // The row count is not checked: an account without friends counts as success.
  return remove.Bind(1, userId).Run();
}

}  // namespace kestrom::server
