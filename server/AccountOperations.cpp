/*
 * Serves the advert reward and the account deletion, each as one transaction on the game's store.
 * Install builds one object, whose constructor creates the advert table, and binds it to both
 * operation codes. A refused request returns without a successful commit, and a deletion unbinds
 * the connection only once its commit has succeeded.
 */
#include "server/AccountOperations.h"

#include <fmt/format.h>

#include <memory>

#include "game/records/RecordCodec.h"

namespace kestrom::server {

namespace {

// One row per account holds only the latest day, so the table does not grow with time. The
// statement runs at each construction, hence IF NOT EXISTS.
constexpr const char* kTables = R"sql(
CREATE TABLE IF NOT EXISTS advert_views (
  user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
  day TEXT NOT NULL,
  count INTEGER NOT NULL
);
)sql";

std::string DayOf(const DateTime& time) {
  return fmt::format("{:04}-{:02}-{:02}", time.year, time.month, time.day);
}

Reply Refused() {
  return Reply{ReturnCode::Failed, {}};
}

}  // namespace

AccountOperations::AccountOperations(GameServer& game) : game_(game) {
  game_.store().database().Execute(kTables);
}

void AccountOperations::Install(GameServer& game) {
  // Both handlers share ownership, so the object lives as long as either is kept. It refers to the
  // game by reference.
  auto accounts = std::make_shared<AccountOperations>(game);
  game.SetHandler(OperationCode::AD,
                  [accounts](OperationContext& c) { return accounts->Advert(c); });
  game.SetHandler(OperationCode::DeleteUser,
                  [accounts](OperationContext& c) { return accounts->DeleteUser(c); });
}

// Needs a context whose userId is set. The gems, the flag and the day's count are written in one
// transaction, so an advert is never paid without being counted.
Reply AccountOperations::Advert(OperationContext& context) {
  const AdvertRules& rules = game_.data().service.advert;
  const int userId = *context.userId;
  Database& database = game_.store().database();
  Transaction transaction(database);
  auto user = game_.store().LoadUser(userId);
  if (!user || !user->AD) return Refused();
  const std::string today = DayOf(game_.clock().now());
  Statement read(database, "SELECT day, count FROM advert_views WHERE user_id = ?1");
  read.Bind(1, userId);
  // No row, or a row from another day, counts as 0, so a new day restarts the count without any
  // cleanup.
  int seen = read.Step() && read.Text(0) == today ? static_cast<int>(read.Int(1)) : 0;
  seen += 1;
  Statement write(database,
                  "INSERT INTO advert_views (user_id, day, count) VALUES (?1, ?2, ?3) "
                  "ON CONFLICT(user_id) DO UPDATE SET day = ?2, count = ?3");
  user->Gem += rules.gems;
  // With perDay at 3, the third advert still pays and clears the flag, and a fourth is refused by
  // the check above. Accounts::RenewDay sets the flag again.
  user->AD = seen < rules.perDay;
  if (!write.Bind(1, userId).Bind(2, today).Bind(3, seen).Run() || !game_.store().SaveUser(*user) ||
      !transaction.Commit()) {
    return Refused();
  }
  Reply reply{ReturnCode::Success, {}};
  PutJson(reply.parameters, ParameterCode::User, WriteRecord(*user));
  // GetGem carries the reward alone; the new total is in the User record.
  reply.parameters.Set(static_cast<std::uint8_t>(ParameterCode::GetGem), std::int32_t{rules.gems});
  return reply;
}

Reply AccountOperations::DeleteUser(OperationContext& context) {
  const int userId = *context.userId;
  Database& database = game_.store().database();
  Transaction transaction(database);
  // The game's own rows first; the menus' tables follow the account by their foreign keys.
  for (const char* sql :
       {"DELETE FROM items WHERE user_id = ?1", "DELETE FROM robots WHERE user_id = ?1",
        "DELETE FROM bags WHERE user_id = ?1", "DELETE FROM ai_builds WHERE user_id = ?1",
        "DELETE FROM gear_builds WHERE user_id = ?1",
        "DELETE FROM issued_fights WHERE user_id = ?1", "DELETE FROM users WHERE id = ?1"}) {
    Statement remove(database, sql);
    if (!remove.Bind(1, userId).Run()) return Refused();
  }
  // Changes() speaks for the last statement run, the one on users. That row goes last because
  // robots, bags and items reference it without a cascade; if no row was removed there, the
  // account did not exist and the deletion is refused.
  if (database.Changes() != 1 || !transaction.Commit()) return Refused();
  game_.Disconnected(context.connection);
  return Reply{ReturnCode::Success, {}};
}

}  // namespace kestrom::server
