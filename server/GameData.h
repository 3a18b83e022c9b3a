#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/records/Bag.h"
#include "game/records/InventoryItemDB.h"
#include "game/records/Robot.h"
#include "server/Rewards.h"

namespace engine {
class World;
}
namespace kestrom {
class DataBase;
}
#include "server/ServiceData.h"

namespace kestrom::server {

// What every new account starts with: the data set's starter robot, its equipped bag and the
// items of the starter bag, as the server keeps them.
struct StarterKit {
  Robot robot;
  Bag bag;
  std::vector<InventoryItemDB> items;
};

// The parts of the game's data set the server hands out: the starter kit and the stage enemies
// (the level designs, in file order), the item catalogue and the reward table.
struct GameData {
  StarterKit starter;
  std::vector<Robot> stageEnemies;
  Rewards rewards;
  // The item catalogue the client reads, for checking robots, makings and scores. It lives in a
  // small world of its own, shared by copies of this value.
  std::shared_ptr<engine::World> catalogueWorld;
  const DataBase* catalogue = nullptr;
  // Prices, rewards and offers from the data set's "server" folder.
  ServiceData service;

  // Reads the data folder the client reads (templates, robot slots, starter bag, levels). None,
  // with a log line naming what is missing, when the folder cannot give a starter robot or a
  // single stage enemy: the server then does not start.
  static std::optional<GameData> Load(const std::filesystem::path& dataDir, std::string* why);

  // The stage enemy of a day's battle number (1-based, as `User.EnemyTodayNum`), clamped to the
  // designs there are. Null only when there are none.
  const Robot* StageEnemy(int enemyTodayNum) const;
};

}  // namespace kestrom::server
