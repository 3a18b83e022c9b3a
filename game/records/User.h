#pragma once

#include <optional>
#include <string>

namespace kestrom {

// The player's account as the server sends it. The wire form also has `Password` (after
// `Username`); a received password is dropped by the reader and never held here.
struct User {
  int ID = 0;
  std::optional<std::string> Username;
  int Gold = 0;
  int Gem = 0;
  int StageId = 0;
  int RobotEnemyID = 0;
  int EnemyTodayNum = 0;
  bool IsInTutorial = false;
  int RefreshTimes = 0;
  bool IsVIP = false;
  bool IsOpenArena = false;
  bool AD = false;
  int Environment = 0;

  friend bool operator==(const User&, const User&) = default;
};

}  // namespace kestrom
