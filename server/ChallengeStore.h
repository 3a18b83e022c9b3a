#pragma once

#include <optional>
#include <vector>

#include "game/records/Challenge.h"
#include "game/records/DateTime.h"
#include "server/Database.h"

namespace kestrom::server {

// Each account's standing on the challenge ladder and whether today's challenge is issued.
class ChallengeStore {
 public:
  explicit ChallengeStore(Database& database);

  // The account's entry, renewed for `today` (a new day clears the won and issued marks).
  std::optional<Challenge> Today(int userId, const DateTime& today);
  bool Issue(int userId, int robot1, int robot2, int robot3);
  // The win of today's issued challenge: the entry counts it once. False when no issued and
  // unwon challenge is there, so a win pays once.
  bool Win(int userId);
  bool IssuedToday(int userId);
  std::vector<Challenge> Ladder(int limit);
  bool DeleteUser(int userId);

 private:
  Database& database_;
};

}  // namespace kestrom::server
