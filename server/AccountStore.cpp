/*
 * Keeps accounts, robots, bags and items in SQLite and converts between rows and records. The
 * constructor checks the file and creates the tables in a new one; ok() must be true before the
 * other methods are of use. CreateAccount fills all four tables, and the load and save methods
 * then work by the user id it returns. No method after the constructor opens a transaction, so a
 * caller that makes several writes must hold one around them.
 */
#include "server/AccountStore.h"

#include "engine/core/Log.h"
#include "game/records/RecordCodec.h"

namespace kestrom::server {

namespace {

// Plain CREATE statements, so this can run only on a database without these tables. UNIQUE on
// user_id keeps one robot and one bag per account, while items may have many rows. AUTOINCREMENT
// keeps SQLite from giving a deleted account's id to a later one. refresh_time alone may be null,
// since the account's INSERT does not set it.
constexpr const char* kSchema = R"sql(
CREATE TABLE users (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  username TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  gold INTEGER NOT NULL,
  gem INTEGER NOT NULL,
  stage_id INTEGER NOT NULL,
  robot_enemy_id INTEGER NOT NULL,
  enemy_today_num INTEGER NOT NULL,
  is_in_tutorial INTEGER NOT NULL,
  refresh_times INTEGER NOT NULL,
  is_vip INTEGER NOT NULL,
  is_open_arena INTEGER NOT NULL,
  ad INTEGER NOT NULL,
  environment INTEGER NOT NULL,
  refresh_time TEXT
);
CREATE TABLE robots (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL UNIQUE REFERENCES users(id),
  robot_json TEXT NOT NULL
);
CREATE TABLE bags (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL UNIQUE REFERENCES users(id),
  bag_json TEXT NOT NULL
);
CREATE TABLE items (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL REFERENCES users(id),
  inventory_type INTEGER NOT NULL,
  inventory_id INTEGER NOT NULL,
  is_equipped INTEGER NOT NULL
);
CREATE INDEX items_by_user ON items(user_id);
)sql";

// LoadUser reads these by position, so the order here and its column numbers must change together.
// refresh_time is left out because it has its own load and save methods.
constexpr const char* kUserColumns =
    "id, username, gold, gem, stage_id, robot_enemy_id, enemy_today_num, is_in_tutorial, "
    "refresh_times, is_vip, is_open_arena, ad, environment";

int AsInt(std::int64_t value) {
  return static_cast<int>(value);
}

}  // namespace

AccountStore::AccountStore(const std::string& path) : database_(path) {
  // ok_ starts false, so each early return below leaves the store marked unusable unless it set
  // the flag itself.
  if (!database_.ok()) return;
  // A damaged page would fail every later operation while clients are told they were refused.
  if (const auto damage = database_.Damage()) {
    engine::LogError("server database {} is damaged: {}", path, *damage);
    return;
  }
  const int version = database_.SchemaVersion();
  // Version 0 stands for a file that has no tables yet. The tables and the version number are
  // committed together; if any part fails the version stays 0 and the next start can try again
  // from the beginning.
  if (version == 0) {
    Transaction transaction(database_);
    ok_ = database_.Execute(kSchema) && database_.SetSchemaVersion(kSchemaVersion) &&
          transaction.Commit();
    if (!ok_) engine::LogError("server database {}: the tables could not be made", path);
    return;
  }
  // There is no migration step: an older version is refused just like a newer one. Raising
  // kSchemaVersion therefore shuts out existing files until code to convert them is added here.
  if (version != kSchemaVersion) {
    engine::LogError("server database {} has schema version {}; this server knows {}", path,
                     version, kSchemaVersion);
    return;
  }
  ok_ = true;
}

// Returns the stored hash for the caller to verify; no password is compared here. UNIQUE on
// username means at most one row can match.
std::optional<AccountStore::Credentials> AccountStore::FindByName(std::string_view username) {
  Statement find(database_, "SELECT id, password_hash FROM users WHERE username = ?1");
  find.Bind(1, username);
  if (!find.Step()) return std::nullopt;
  return Credentials{AsInt(find.Int(0)), find.Text(1)};
}

// Writes the users row first, because the other rows need its id. A failure after that returns
// none with the earlier rows already written, so the caller's transaction must be dropped to undo
// them.
std::optional<int> AccountStore::CreateAccount(std::string_view username,
                                               const std::string& passwordHash, const User& u,
                                               const Robot& robot, const Bag& bag,
                                               std::span<const InventoryItemDB> items) {
  // Answers a taken name before any write; the UNIQUE constraint would also make the insert below
  // fail.
  if (FindByName(username)) return std::nullopt;
  Statement insert(database_,
                   "INSERT INTO users (username, password_hash, gold, gem, stage_id, "
                   "robot_enemy_id, enemy_today_num, is_in_tutorial, refresh_times, is_vip, "
                   "is_open_arena, ad, environment) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
  insert.Bind(1, username)
      .Bind(2, passwordHash)
      .Bind(3, u.Gold)
      .Bind(4, u.Gem)
      .Bind(5, u.StageId)
      .Bind(6, u.RobotEnemyID)
      .Bind(7, u.EnemyTodayNum)
      .Bind(8, u.IsInTutorial)
      .Bind(9, u.RefreshTimes)
      .Bind(10, u.IsVIP)
      .Bind(11, u.IsOpenArena)
      .Bind(12, u.AD)
      .Bind(13, u.Environment);
  if (!insert.Run()) return std::nullopt;
  // Must be read before the robot is inserted, since every insert into these tables replaces the
  // last id.
  const int userId = AsInt(database_.LastInsertId());

  // Records are kept without their owner; the owner is the row's user.
  Robot storedRobot = robot;
  // The owner and id are cleared in a copy, so the JSON holds neither and the caller's record
  // stays as it was. LoadRobot puts the id back from the row but leaves the owner unset.
  storedRobot.User.reset();
  storedRobot.ID = 0;
  Statement addRobot(database_, "INSERT INTO robots (user_id, robot_json) VALUES (?1, ?2)");
  if (!addRobot.Bind(1, userId).Bind(2, WriteRecord(storedRobot)).Run()) return std::nullopt;

  Bag storedBag = bag;
  storedBag.User.reset();
  storedBag.ID = 0;
  Statement addBag(database_, "INSERT INTO bags (user_id, bag_json) VALUES (?1, ?2)");
  if (!addBag.Bind(1, userId).Bind(2, WriteRecord(storedBag)).Run()) return std::nullopt;

  Statement addItem(database_,
                    "INSERT INTO items (user_id, inventory_type, inventory_id, is_equipped) "
                    "VALUES (?1, ?2, ?3, ?4)");
  for (const InventoryItemDB& item : items) {
    // One prepared statement serves all items. SQLite refuses new bindings on a statement that has
    // run until it is reset, so this must come before the binds.
    addItem.Reset();
    addItem.Bind(1, userId)
        .Bind(2, item.InventoryType)
        .Bind(3, item.InventoryID)
        .Bind(4, item.IsEquipped);
    if (!addItem.Run()) return std::nullopt;
  }
  return userId;
}

// None means no such account. The refresh time is not part of the result.
std::optional<User> AccountStore::LoadUser(int userId) {
  Statement read(database_, std::string("SELECT ") + kUserColumns + " FROM users WHERE id = ?1");
  read.Bind(1, userId);
  if (!read.Step()) return std::nullopt;
  User u;
  u.ID = AsInt(read.Int(0));
  u.Username = read.Text(1);
  u.Gold = AsInt(read.Int(2));
  u.Gem = AsInt(read.Int(3));
  u.StageId = AsInt(read.Int(4));
  u.RobotEnemyID = AsInt(read.Int(5));
  u.EnemyTodayNum = AsInt(read.Int(6));
  // SQLite has no boolean type; flags are stored as integers, and any value but 0 reads as true.
  u.IsInTutorial = read.Int(7) != 0;
  u.RefreshTimes = AsInt(read.Int(8));
  u.IsVIP = read.Int(9) != 0;
  u.IsOpenArena = read.Int(10) != 0;
  u.AD = read.Int(11) != 0;
  u.Environment = AsInt(read.Int(12));
  return u;
}

// Overwrites every listed column, so pass a User that came from LoadUser and was then changed; a
// partly filled one would reset the rest. Username, password hash and refresh time are not
// touched.
bool AccountStore::SaveUser(const User& u) {
  Statement update(database_,
                   "UPDATE users SET gold = ?2, gem = ?3, stage_id = ?4, robot_enemy_id = ?5, "
                   "enemy_today_num = ?6, is_in_tutorial = ?7, refresh_times = ?8, is_vip = ?9, "
                   "is_open_arena = ?10, ad = ?11, environment = ?12 WHERE id = ?1");
  update.Bind(1, u.ID)
      .Bind(2, u.Gold)
      .Bind(3, u.Gem)
      .Bind(4, u.StageId)
      .Bind(5, u.RobotEnemyID)
      .Bind(6, u.EnemyTodayNum)
      .Bind(7, u.IsInTutorial)
      .Bind(8, u.RefreshTimes)
      .Bind(9, u.IsVIP)
      .Bind(10, u.IsOpenArena)
      .Bind(11, u.AD)
      .Bind(12, u.Environment);
  // An UPDATE that matches no row still succeeds in SQLite, so the count is what reveals an
  // unknown id. A matched row counts even when its values stay the same.
  return update.Run() && database_.Changes() == 1;
}

std::optional<DateTime> AccountStore::LoadRefreshTime(int userId) {
  Statement read(database_, "SELECT refresh_time FROM users WHERE id = ?1");
  read.Bind(1, userId);
  // A missing account and a date never set both give none; Accounts::RenewDay takes none as a day
  // that must be renewed.
  if (!read.Step() || read.IsNull(0)) return std::nullopt;
  return ParseDateTime(read.Text(0));
}

bool AccountStore::SaveRefreshTime(int userId, const DateTime& time) {
  Statement update(database_, "UPDATE users SET refresh_time = ?2 WHERE id = ?1");
  return update.Bind(1, userId).Bind(2, FormatDateTime(time)).Run() && database_.Changes() == 1;
}

// None covers both a missing row and JSON that cannot be read; only the second is logged, so the
// log tells them apart.
std::optional<Robot> AccountStore::LoadRobot(int userId) {
  Statement read(database_, "SELECT id, robot_json FROM robots WHERE user_id = ?1");
  read.Bind(1, userId);
  if (!read.Step()) return std::nullopt;
  Result<Robot> robot = ReadRecord<Robot>(read.Text(1));
  if (!robot) {
    engine::LogError("server database: the robot of user {} is unreadable: {}", userId,
                     robot.error().message);
    return std::nullopt;
  }
  // The JSON was stored with ID 0, so the real id comes from the row.
  robot.value().ID = AsInt(read.Int(0));
  return std::move(robot).value();
}

std::optional<Bag> AccountStore::LoadBag(int userId) {
  Statement read(database_, "SELECT id, bag_json FROM bags WHERE user_id = ?1");
  read.Bind(1, userId);
  if (!read.Step()) return std::nullopt;
  Result<Bag> bag = ReadRecord<Bag>(read.Text(1));
  if (!bag) {
    engine::LogError("server database: the bag of user {} is unreadable: {}", userId,
                     bag.error().message);
    return std::nullopt;
  }
  // As with the robot, the row supplies the id that was cleared before storing.
  bag.value().ID = AsInt(read.Int(0));
  return std::move(bag).value();
}

// An account without items and an unknown account both give an empty list. Ordering by id keeps
// the items in the order they were inserted.
std::vector<InventoryItemDB> AccountStore::LoadItems(int userId) {
  Statement read(database_,
                 "SELECT id, inventory_type, inventory_id, is_equipped FROM items "
                 "WHERE user_id = ?1 ORDER BY id");
  read.Bind(1, userId);
  std::vector<InventoryItemDB> items;
  while (read.Step()) {
    InventoryItemDB item;
    item.ID = AsInt(read.Int(0));
    item.InventoryType = AsInt(read.Int(1));
    item.InventoryID = AsInt(read.Int(2));
    item.IsEquipped = read.Int(3) != 0;
    items.push_back(item);
  }
  return items;
}

}  // namespace kestrom::server
