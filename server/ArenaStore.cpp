/*
 * Keeps arenas, issued fights and offers in SQL tables and turns their rows into records. Reads of
 * arenas go through Select and EntryOf, and changes are made by loading an entry, editing it and
 * passing it to Save. IssueFight stores an unpaid fight, which WinFight later finds, marks paid
 * and links to the beaten arena as its replay. Nothing here opens a transaction, so callers whose
 * steps must stand or fall together open one around them.
 */
#include "server/ArenaStore.h"

#include <string>

#include "engine/core/Log.h"
#include "game/records/RecordCodec.h"

namespace kestrom::server {

namespace {

// The unique user_id allows one arena per account. The robot columns are NULL until the first
// upload, and success_time holds a count of wins, not a time. Fights and offers refer to arenas,
// so an arena has to exist before either.
constexpr const char* kTables = R"sql(
CREATE TABLE IF NOT EXISTS arenas (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL UNIQUE REFERENCES users(id) ON DELETE CASCADE,
  status INTEGER NOT NULL,
  rule INTEGER NOT NULL,
  name TEXT NOT NULL,
  robot_json TEXT,
  robot2_json TEXT,
  robot2_user INTEGER NOT NULL,
  owner_bonus INTEGER NOT NULL,
  winner_bonus INTEGER NOT NULL,
  upload_time TEXT NOT NULL,
  score INTEGER NOT NULL,
  success_time INTEGER NOT NULL,
  win_user_id INTEGER NOT NULL,
  replay_fight INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS arena_fights (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  arena_id INTEGER NOT NULL REFERENCES arenas(id) ON DELETE CASCADE,
  challenger_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  robot_json TEXT NOT NULL,
  paid INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS arena_offers (
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  arena_id INTEGER NOT NULL REFERENCES arenas(id) ON DELETE CASCADE,
  PRIMARY KEY (user_id, arena_id)
);
)sql";

// EntryOf reads these by position, 0 for id up to 14 for replay_fight. A column added or moved
// here needs the same change there.
constexpr const char* kColumns =
    "id, user_id, status, rule, name, robot_json, robot2_json, robot2_user, owner_bonus, "
    "winner_bonus, upload_time, score, success_time, win_user_id, replay_fight";

// Gives none both for NULL and for JSON that cannot be read; only the second is logged. One bad
// robot therefore does not stop a whole list from loading.
std::optional<Robot> RobotColumn(const Statement& read, int column) {
  if (read.IsNull(column)) return std::nullopt;
  Result<Robot> robot = ReadRecord<Robot>(read.Text(column));
  if (!robot) {
    engine::LogError("server database: an arena robot is unreadable: {}", robot.error().message);
    return std::nullopt;
  }
  return std::move(robot).value();
}

ArenaEntry EntryOf(const Statement& read) {
  ArenaEntry entry;
  Arena& a = entry.arena;
  a.ID = static_cast<int>(read.Int(0));
  a.UserID = static_cast<int>(read.Int(1));
  a.Status = static_cast<int>(read.Int(2));
  entry.rule = static_cast<int>(read.Int(3));
  a.Name = read.Text(4);
  entry.robot = RobotColumn(read, 5);
  entry.robot2 = RobotColumn(read, 6);
  // Not stored: the first robot is the owner's, so its id follows from the owner and from the
  // robot being there.
  a.RobotID = entry.robot ? a.UserID : 0;
  // The stored friend id counts only while the second robot itself is readable.
  a.RobotID2 = entry.robot2 ? static_cast<int>(read.Int(7)) : 0;
  a.OwnerBonus = static_cast<int>(read.Int(8));
  a.WinnerBonus = static_cast<int>(read.Int(9));
  // A time that cannot be parsed becomes the default DateTime instead of failing the read.
  a.UploadTime = ParseDateTime(read.Text(10)).value_or(DateTime{});
  a.Score = static_cast<int>(read.Int(11));
  a.SuccessTime = static_cast<int>(read.Int(12));
  a.WinUserID = static_cast<int>(read.Int(13));
  // WinID has no column of its own and mirrors win_user_id.
  a.WinID = a.WinUserID;
  entry.replayFight = static_cast<int>(read.Int(14));
  return entry;
}

void BindRobot(Statement& statement, int index, const std::optional<Robot>& robot) {
  if (robot) {
    statement.Bind(index, WriteRecord(*robot));
  } else {
    statement.BindNull(index);
  }
}

}  // namespace

ArenaStore::ArenaStore(Database& database) : database_(database) {
  database_.Execute(kTables);
}

// `where` is joined into the SQL text, so it must be constant text from this class; values belong
// in `a` and `b`. Both are bound each time, so the clause has to mention ?1 and ?2.
std::vector<ArenaEntry> ArenaStore::Select(const char* where, std::int64_t a, std::int64_t b) {
  Statement read(database_, std::string("SELECT ") + kColumns + " FROM arenas " + where);
  read.Bind(1, a).Bind(2, b);
  std::vector<ArenaEntry> entries;
  while (read.Step()) entries.push_back(EntryOf(read));
  return entries;
}

std::optional<ArenaEntry> ArenaStore::OfUser(int userId) {
  // `?2 = ?2` is true for the 0 passed and only gives the second bound value a place in the
  // statement.
  auto found = Select("WHERE user_id = ?1 AND ?2 = ?2", userId, 0);
  if (found.empty()) return std::nullopt;
  return found.front();
}

std::optional<ArenaEntry> ArenaStore::Find(int arenaId) {
  auto found = Select("WHERE id = ?1 AND ?2 = ?2", arenaId, 0);
  if (found.empty()) return std::nullopt;
  return found.front();
}

// Leaves both robot columns NULL and the status at 0, ready for an upload. A second arena for the
// same owner fails on the unique user_id.
bool ArenaStore::Create(int userId) {
  Statement add(database_,
                "INSERT INTO arenas (user_id, status, rule, name, robot2_user, owner_bonus, "
                "winner_bonus, upload_time, score, success_time, win_user_id, replay_fight) "
                "VALUES (?1, 0, 0, '', 0, 0, 0, ?2, 0, 0, 0, 0)");
  return add.Bind(1, userId).Bind(2, FormatDateTime(DateTime{})).Run();
}

// Finds the row by arena id and writes every column except the id and the owner, so changing
// UserID in an entry has no effect. Fields the caller did not touch are written back as loaded, so
// the entry should be a recent read.
bool ArenaStore::Save(const ArenaEntry& entry) {
  const Arena& a = entry.arena;
  Statement write(database_,
                  "UPDATE arenas SET status = ?2, rule = ?3, name = ?4, robot_json = ?5, "
                  "robot2_json = ?6, robot2_user = ?7, owner_bonus = ?8, winner_bonus = ?9, "
                  "upload_time = ?10, score = ?11, success_time = ?12, win_user_id = ?13, "
                  "replay_fight = ?14 WHERE id = ?1");
  write.Bind(1, a.ID).Bind(2, a.Status).Bind(3, entry.rule).Bind(4, a.Name.value_or(""));
  BindRobot(write, 5, entry.robot);
  BindRobot(write, 6, entry.robot2);
  write.Bind(7, a.RobotID2)
      .Bind(8, a.OwnerBonus)
      .Bind(9, a.WinnerBonus)
      .Bind(10, FormatDateTime(a.UploadTime))
      .Bind(11, a.Score)
      .Bind(12, a.SuccessTime)
      .Bind(13, a.WinUserID)
      .Bind(14, entry.replayFight);
  // An update that matches no row still runs without error; the count turns an unknown id into a
  // failure.
  return write.Run() && database_.Changes() == 1;
}

bool ArenaStore::DeleteUser(int userId) {
  // Order matters: the first two deletes find the user's arenas through a subquery on `arenas`, so
  // that table has to be emptied last. They also cover other accounts' offers and fights on those
  // arenas.
  for (const char* sql : {"DELETE FROM arena_offers WHERE user_id = ?1 OR arena_id IN "
                          "(SELECT id FROM arenas WHERE user_id = ?1)",
                          "DELETE FROM arena_fights WHERE challenger_id = ?1 OR arena_id IN "
                          "(SELECT id FROM arenas WHERE user_id = ?1)",
                          "DELETE FROM arenas WHERE user_id = ?1"}) {
    Statement remove(database_, sql);
    if (!remove.Bind(1, userId).Run()) return false;
  }
  return true;
}

std::vector<ArenaEntry> ArenaStore::Running(int exceptUserId, int limit) {
  return Select("WHERE status = 1 AND user_id != ?1 ORDER BY id LIMIT ?2", exceptUserId, limit);
}

// Most wins first, ties to the lower id: ids 9, 4 and 1 with 5, 5 and 3 wins come out as 4, 9, 1.
// Arenas without a win are included, at the end.
std::vector<ArenaEntry> ArenaStore::Ranking(int limit) {
  return Select("WHERE ?1 = ?1 ORDER BY success_time DESC, id LIMIT ?2", 0, limit);
}

// Clears before inserting, so a failure halfway leaves a partial list unless the caller's
// transaction is dropped. A repeated id breaks the primary key and returns false.
bool ArenaStore::ReplaceOffers(int userId, const std::vector<int>& arenaIds) {
  Statement clear(database_, "DELETE FROM arena_offers WHERE user_id = ?1");
  if (!clear.Bind(1, userId).Run()) return false;
  Statement add(database_, "INSERT INTO arena_offers (user_id, arena_id) VALUES (?1, ?2)");
  for (int id : arenaIds) {
    // The statement is reused, and has to be reset after a run before new values can be bound.
    add.Reset();
    if (!add.Bind(1, userId).Bind(2, id).Run()) return false;
  }
  return true;
}

bool ArenaStore::Offered(int userId, int arenaId) {
  Statement read(database_, "SELECT 1 FROM arena_offers WHERE user_id = ?1 AND arena_id = ?2");
  read.Bind(1, userId).Bind(2, arenaId);
  return read.Step();
}

// Stores the challenger's robot as JSON, so the replay shows it as it was at this moment. The
// returned id is that of the row just inserted and must be read before another insert.
std::optional<int> ArenaStore::IssueFight(int arenaId, int challengerId, const Robot& challenger) {
  Statement add(database_,
                "INSERT INTO arena_fights (arena_id, challenger_id, robot_json, paid) "
                "VALUES (?1, ?2, ?3, 0)");
  if (!add.Bind(1, arenaId).Bind(2, challengerId).Bind(3, WriteRecord(challenger)).Run()) {
    return std::nullopt;
  }
  return static_cast<int>(database_.LastInsertId());
}

namespace {

// Expects the column order id, arena, challenger, robot, paid, which both queries below select. No
// row and an unreadable robot both come back as none.
std::optional<ArenaFight> FightOf(Statement& read) {
  if (!read.Step()) return std::nullopt;
  Result<Robot> robot = ReadRecord<Robot>(read.Text(3));
  if (!robot) return std::nullopt;
  return ArenaFight{static_cast<int>(read.Int(0)), static_cast<int>(read.Int(1)),
                    static_cast<int>(read.Int(2)), std::move(robot).value(), read.Int(4) != 0};
}

}  // namespace

std::optional<ArenaFight> ArenaStore::Fight(int fightId) {
  Statement read(database_,
                 "SELECT id, arena_id, challenger_id, robot_json, paid FROM arena_fights "
                 "WHERE id = ?1");
  read.Bind(1, fightId);
  return FightOf(read);
}

// The highest id is the latest: with fight 12 paid and 15 and 18 unpaid, this returns 18.
std::optional<ArenaFight> ArenaStore::UnpaidFight(int challengerId, int arenaId) {
  Statement read(
      database_,
      "SELECT id, arena_id, challenger_id, robot_json, paid FROM arena_fights "
      "WHERE challenger_id = ?1 AND arena_id = ?2 AND paid = 0 ORDER BY id DESC LIMIT 1");
  read.Bind(1, challengerId).Bind(2, arenaId);
  return FightOf(read);
}

// The `paid = 0` condition makes a second call change no row and return false, so one fight cannot
// be marked twice.
bool ArenaStore::MarkPaid(int fightId) {
  Statement write(database_, "UPDATE arena_fights SET paid = 1 WHERE id = ?1 AND paid = 0");
  return write.Bind(1, fightId).Run() && database_.Changes() == 1;
}

std::optional<int> ArenaStore::WinFight(int challengerId, int arenaId) {
  const auto fight = UnpaidFight(challengerId, arenaId);
  auto entry = Find(arenaId);
  // MarkPaid stands last so that nothing is written unless the fight, the arena and its running
  // status have all passed. After it, a failure returns none with the mark already written, so the
  // caller must not commit on none.
  if (!fight || !entry || entry->arena.Status != 1 || !MarkPaid(fight->id)) return std::nullopt;
  entry->arena.Status = 2;
  entry->arena.WinUserID = challengerId;
  entry->arena.WinID = challengerId;
  // ArenaReplay finds the fight to show through this id.
  entry->replayFight = fight->id;
  if (!Save(*entry)) return std::nullopt;
  // The winner's own arena counts the success, for the ranking.
  if (auto own = OfUser(challengerId)) {
    own->arena.SuccessTime += 1;
    if (!Save(*own)) return std::nullopt;
  }
  // Only returns the amount; no gold is credited here.
  return entry->arena.WinnerBonus;
}

}  // namespace kestrom::server
