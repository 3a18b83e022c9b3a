#pragma once

#include <optional>
#include <string>

namespace kestrom {

// One account's standing in the challenge mode.
struct Challenge {
  int ID = 0;
  int UserID = 0;
  std::optional<std::string> UserName;
  int WinTimes = 0;
  int Robot1ID = 0;
  int Robot2ID = 0;
  int Robot3ID = 0;
  bool IsWin = false;
  int UserScore = 0;

  friend bool operator==(const Challenge&, const Challenge&) = default;
};

}  // namespace kestrom
