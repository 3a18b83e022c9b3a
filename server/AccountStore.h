#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/records/Bag.h"
#include "game/records/DateTime.h"
#include "game/records/InventoryItemDB.h"
#include "game/records/Robot.h"
#include "game/records/User.h"
#include "server/Database.h"

namespace kestrom::server {

// The accounts, robots, bags and items of the local server in SQLite. What the server reads
// (the account's numbers, the items) are rows; what it only hands back (robot, bag) is the
// record's wire JSON. The password exists here only as its hash.
//
// The store runs single statements; an operation wraps its calls in one `Transaction` of
// `database()` so that a refused operation changes nothing.
class AccountStore {
 public:
  static constexpr int kSchemaVersion = 1;

  // ":memory:" for tests, a file path for play. `ok()` is false when the file cannot be opened
  // or holds a schema newer than this server knows (logged).
  explicit AccountStore(const std::string& path);

  bool ok() const { return ok_; }
  Database& database() { return database_; }

  struct Credentials {
    int userId = 0;
    std::string passwordHash;
  };
  std::optional<Credentials> FindByName(std::string_view username);

  // A new account with its robot, bag and items; none when the name is taken or a write failed.
  std::optional<int> CreateAccount(std::string_view username, const std::string& passwordHash,
                                   const User& initial, const Robot& robot, const Bag& bag,
                                   std::span<const InventoryItemDB> items);

  // The account as the wire carries it (`Username` set; a `User` has no password to carry).
  std::optional<User> LoadUser(int userId);
  bool SaveUser(const User& user);
  std::optional<DateTime> LoadRefreshTime(int userId);
  bool SaveRefreshTime(int userId, const DateTime& time);

  std::optional<Robot> LoadRobot(int userId);
  std::optional<Bag> LoadBag(int userId);
  std::vector<InventoryItemDB> LoadItems(int userId);

 private:
  Database database_;
  bool ok_ = false;
};

}  // namespace kestrom::server
