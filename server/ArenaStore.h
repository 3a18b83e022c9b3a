#pragma once

#include <optional>
#include <vector>

#include "game/records/Arena.h"
#include "game/records/DateTime.h"
#include "game/records/Robot.h"
#include "server/Database.h"

namespace kestrom::server {

// An arena as the server keeps it: the record the client sees and the robots behind it.
struct ArenaEntry {
  Arena arena;  // `User` unset; the owner is `UserID`
  int rule = 0;
  std::optional<Robot> robot;
  std::optional<Robot> robot2;
  int replayFight = 0;  // the fight that beat it, 0 for none
};

// A fight issued on an arena: who fought it with which robot, and whether its win was paid.
struct ArenaFight {
  int id = 0;
  int arenaId = 0;
  int challengerId = 0;
  Robot challenger;
  bool paid = false;
};

// The arenas, the fights issued on them and the arenas offered to each account.
class ArenaStore {
 public:
  explicit ArenaStore(Database& database);

  std::optional<ArenaEntry> OfUser(int userId);
  std::optional<ArenaEntry> Find(int arenaId);
  bool Create(int userId);
  bool Save(const ArenaEntry& entry);
  bool DeleteUser(int userId);

  // Arenas on their run (status 1) of other owners, in id order.
  std::vector<ArenaEntry> Running(int exceptUserId, int limit);
  std::vector<ArenaEntry> Ranking(int limit);

  bool ReplaceOffers(int userId, const std::vector<int>& arenaIds);
  bool Offered(int userId, int arenaId);

  std::optional<int> IssueFight(int arenaId, int challengerId, const Robot& challenger);
  std::optional<ArenaFight> Fight(int fightId);
  // The last fight issued to `challengerId` on `arenaId` whose win is not paid yet.
  std::optional<ArenaFight> UnpaidFight(int challengerId, int arenaId);
  bool MarkPaid(int fightId);
  // The win of the last unpaid fight `challengerId` was issued on `arenaId`: the fight is paid,
  // the arena's run ends beaten (status 2) with that fight as its replay. The winner's bonus,
  // or none when no such fight is owed (so a win pays once). The caller's transaction commits.
  std::optional<int> WinFight(int challengerId, int arenaId);

 private:
  std::vector<ArenaEntry> Select(const char* where, std::int64_t a, std::int64_t b);
  Database& database_;
};

}  // namespace kestrom::server
