/*
 * Keeps one row per account with its total of wins and the state of the current day's challenge.
 * Today creates or renews the row and has to run before the other daily calls, since Issue and Win
 * only update an existing row and IssuedToday does not look at the day. Methods that must hit a
 * row check Changes as well as Run, because an update that matches nothing is no error in SQLite.
 */
#include "server/ChallengeStore.h"

#include <fmt/format.h>

namespace kestrom::server {

namespace {

// The UNIQUE on user_id is what the ON CONFLICT clause in Today relies on. The cascade works
// because Database turns foreign keys on.
constexpr const char* kTables = R"sql(
CREATE TABLE IF NOT EXISTS challenges (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL UNIQUE REFERENCES users(id) ON DELETE CASCADE,
  day TEXT NOT NULL,
  win_times INTEGER NOT NULL,
  is_win INTEGER NOT NULL,
  issued INTEGER NOT NULL,
  robot1 INTEGER NOT NULL,
  robot2 INTEGER NOT NULL,
  robot3 INTEGER NOT NULL
);
)sql";

// Fixed widths give one day exactly one spelling, month 3 being 03, so Today can compare days as
// text.
std::string DayOf(const DateTime& time) {
  return fmt::format("{:04}-{:02}-{:02}", time.year, time.month, time.day);
}

// RowOf reads these columns by position, so the two must change together. The trailing space lets
// callers append their WHERE or ORDER BY.
constexpr const char* kSelect =
    "SELECT c.id, c.user_id, u.username, c.win_times, c.robot1, c.robot2, c.robot3, c.is_win "
    "FROM challenges c JOIN users u ON u.id = c.user_id ";

Challenge RowOf(const Statement& read) {
  Challenge c;
  c.ID = static_cast<int>(read.Int(0));
  c.UserID = static_cast<int>(read.Int(1));
  c.UserName = read.Text(2);
  c.WinTimes = static_cast<int>(read.Int(3));
  c.Robot1ID = static_cast<int>(read.Int(4));
  c.Robot2ID = static_cast<int>(read.Int(5));
  c.Robot3ID = static_cast<int>(read.Int(6));
  c.IsWin = read.Int(7) != 0;
  return c;
}

}  // namespace

ChallengeStore::ChallengeStore(Database& database) : database_(database) {
  database_.Execute(kTables);
}

std::optional<Challenge> ChallengeStore::Today(int userId, const DateTime& today) {
  Statement add(database_,
                "INSERT INTO challenges (user_id, day, win_times, is_win, issued, robot1, robot2, "
                "robot3) VALUES (?1, ?2, 0, 0, 0, 0, 0, 0) ON CONFLICT(user_id) DO NOTHING");
  if (!add.Bind(1, userId).Bind(2, DayOf(today)).Run()) return std::nullopt;
  // On the same day this matches no row and the marks survive. On a new day win_times and the old
  // robot ids stay; only the day and the two marks change.
  Statement renew(database_,
                  "UPDATE challenges SET day = ?2, is_win = 0, issued = 0 "
                  "WHERE user_id = ?1 AND day != ?2");
  if (!renew.Bind(1, userId).Bind(2, DayOf(today)).Run()) return std::nullopt;
  Statement read(database_, std::string(kSelect) + "WHERE c.user_id = ?1");
  read.Bind(1, userId);
  if (!read.Step()) return std::nullopt;
  return RowOf(read);
}

bool ChallengeStore::Issue(int userId, int robot1, int robot2, int robot3) {
  Statement write(database_,
                  "UPDATE challenges SET issued = 1, robot1 = ?2, robot2 = ?3, robot3 = ?4 "
                  "WHERE user_id = ?1");
  return write.Bind(1, userId).Bind(2, robot1).Bind(3, robot2).Bind(4, robot3).Run() &&
         database_.Changes() == 1;
}

bool ChallengeStore::Win(int userId) {
  // The conditions and the change are one statement: the first call takes win_times from 4 to 5
  // and sets is_win, and a second call matches no row and returns false.
  Statement write(database_,
                  "UPDATE challenges SET is_win = 1, win_times = win_times + 1 "
                  "WHERE user_id = ?1 AND issued = 1 AND is_win = 0");
  return write.Bind(1, userId).Run() && database_.Changes() == 1;
}

bool ChallengeStore::IssuedToday(int userId) {
  Statement read(database_, "SELECT issued FROM challenges WHERE user_id = ?1");
  read.Bind(1, userId);
  return read.Step() && read.Int(0) != 0;
}

std::vector<Challenge> ChallengeStore::Ladder(int limit) {
  // Equal win counts are ordered by row id, so the entry created first stands higher and the order
  // is stable between calls.
  Statement read(database_, std::string(kSelect) + "ORDER BY c.win_times DESC, c.id LIMIT ?1");
  read.Bind(1, limit);
  std::vector<Challenge> ladder;
  while (read.Step()) ladder.push_back(RowOf(read));
  return ladder;
}

bool ChallengeStore::DeleteUser(int userId) {
  // Returns true for an account without a row too, since Run reports only errors.
  Statement remove(database_, "DELETE FROM challenges WHERE user_id = ?1");
  return remove.Bind(1, userId).Run();
}

}  // namespace kestrom::server
