#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/records/InventoryItemDB.h"

namespace kestrom::server {

// What one story win pays: an item, gold or gems.
struct StageReward {
  std::optional<InventoryItemDB> item;  // InventoryType and InventoryID only
  int gold = 0;
  int gems = 0;
};

// The server's reward table ("server/rewards.json" of the data set): the story wins of stages 1
// to 9 (entry n - 1 pays stage n), the gems of the day's tenth win, and the arena and challenge
// wins.
struct Rewards {
  std::vector<StageReward> stages;
  int todayDoneGems = 0;
  int arenaWinGold = 0;
  int challengeWinGems = 0;

  // The reward of a stage below the tenth; none past the table.
  const StageReward* Stage(int stage) const;

  // None, with `why` set, when the file is missing or a value is not what it should be.
  static std::optional<Rewards> Load(const std::filesystem::path& file, std::string* why);
};

}  // namespace kestrom::server
