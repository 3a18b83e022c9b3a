#pragma once

#include <optional>
#include <string>

#include "game/records/DateTime.h"
#include "game/records/User.h"

namespace kestrom {

// An arena entry: one or two robots an account has put up for others to fight.
struct Arena {
  int ID = 0;
  std::optional<kestrom::User> User;
  int UserID = 0;
  int Status = 0;
  int RobotID = 0;
  int RobotID2 = 0;  // 0 for an entry with one robot
  int OwnerBonus = 0;
  int WinnerBonus = 0;
  DateTime EnemyTime;
  DateTime UploadTime;
  int EnemyID = 0;
  int WinID = 0;
  std::optional<std::string> Name;
  int SuccessTime = 0;
  int Score = 0;
  int WinUserID = 0;

  friend bool operator==(const Arena&, const Arena&) = default;
};

}  // namespace kestrom
