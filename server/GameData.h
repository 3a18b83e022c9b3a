#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/records/Bag.h"
#include "game/records/InventoryItemDB.h"
#include "game/records/Robot.h"
#include "game/records/User.h"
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

// The parts of the game's data set the server hands out: the starter kit, the stage enemies
// (the level designs, in file order) and the tutorial's enemies, the item catalogue and the
// reward table.
struct GameData {
  StarterKit starter;
  std::vector<Robot> stageEnemies;
  // One per tutorial battle, in file order: the day's first enemies of an account in the
  // tutorial, made so that the starter robot beats them. The reply to the last one's win ends
  // the tutorial.
  std::vector<Robot> tutorialEnemies;
  Rewards rewards;
  // The item catalogue the client reads, for checking robots, makings and scores. It lives in a
  // small world of its own, shared by copies of this value.
  std::shared_ptr<engine::World> catalogueWorld;
  const DataBase* catalogue = nullptr;
  // Prices, rewards and offers from the data set's "server" folder.
  ServiceData service;

  // Reads the data folder the client reads (templates, robot slots, starter bag, levels), with
  // `overlay`'s files in place of the data folder's at the same places (ServerDataFiles). None,
  // with the reason, when the folder cannot give a starter robot or a single stage enemy, or a
  // file of the overlay is faulty: the server then does not start.
  static std::optional<GameData> Load(const std::filesystem::path& dataDir, std::string* why,
                                      const std::filesystem::path& overlay = {});

  // The stage enemy of a day's battle number (1-based, as `User.EnemyTodayNum`), clamped to the
  // designs there are. Null only when there are none.
  const Robot* StageEnemy(int enemyTodayNum) const;
  // The enemy the account fights now: a tutorial enemy while it is in the tutorial and its count
  // names one, else the stage enemy of its count. Null only when there are no level designs.
  const Robot* EnemyOf(const User& user) const;
  // The id an issued enemy travels with: level designs count from 1, the tutorial's follow them.
  int EnemyId(const Robot& enemy) const;
  int TutorialBattles() const { return static_cast<int>(tutorialEnemies.size()); }
};

}  // namespace kestrom::server
