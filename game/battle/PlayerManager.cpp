/*
 * Keeps the twelve robot slots as shared records and moves robots into, out of and between them.
 * OnCreate fills slots from a JSON file, and server robots are converted by RobotToData and stored
 * through SetSlot, which swaps the pointer. The AI build load and the two cheat copies instead
 * write into the record a slot already holds. SetSlot accepts a null record, so those editing
 * paths check the slot before they dereference it.
 */
#include "game/battle/PlayerManager.h"

#include <fstream>

#include "engine/assets/DataFile.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/LevelDesign.h"
#include "game/records/DataBase.h"
#include "game/records/DataFolder.h"
#include "game/records/DataPlayerReader.h"
#include "game/records/RobotConversion.h"
#include "game/records/RobotCopyTools.h"

namespace kestrom {

PlayerManager::PlayerManager() {
  // Each slot gets a record of its own; one record shared by all would let an in-place edit of
  // slot 0 show up in every slot.
  for (auto& slot : dataPlayer) slot = std::make_shared<DataPlayer>();
}

void PlayerManager::Describe(engine::ComponentDescriptor<PlayerManager>& d) {
  d.Field("currentLevel", &PlayerManager::currentLevel)
      .Field("levelDesign", &PlayerManager::levelDesign)
      .Field("gameType", &PlayerManager::gameType)
      .Field("robotSlots", &PlayerManager::robotSlots)
      .Operation("CheatCopyLevel", &PlayerManager::CheatCopyLevel)
      .Operation("CheatCopyToPlayer4", &PlayerManager::CheatCopyToPlayer4);
  DescribeFlow(d);
}

void PlayerManager::OnCreate() {
  if (!robotSlots.empty()) LoadSlots();
}

void PlayerManager::LoadSlots() {
  const auto file = DataFile(world(), robotSlots);
  if (!file) {
    engine::LogError("PlayerManager: no data folder to read the robot slots \"{}\" from",
                     robotSlots);
    return;
  }
  const engine::JsonRead read = engine::ReadDataFile(*file);
  // An unreadable file and a readable one whose root is not an object both end here, before any
  // slot is touched.
  if (!read.ok() || !read.value.is_object()) {
    engine::LogError("robot slot file {}: {}; the slots stay empty", file->string(),
                     read.ok() ? "not a JSON object" : read.error);
    return;
  }
  const nlohmann::json& document = read.value;
  const TemplateLookup templates(world().GetService<engine::Resources>(),
                                 world().FindComponent<DataBase>());
  for (const auto& [key, record] : document.items()) {
    // Keys are slot numbers; anything else is reported rather than guessed at.
    int slot = -1;
    try {
      std::size_t used = 0;
      slot = std::stoi(key, &used);
      // stoi stops at the first character that is no digit: "3x" yields 3 with one of two
      // characters used, so the length check rejects it.
      if (used != key.size()) slot = -1;
    } catch (const std::exception&) {
      slot = -1;
    }
    if (slot < 0 || slot >= kRobotSlots) {
      engine::LogError("robot slot file {}: \"{}\" is no slot number 0 to {}", file->string(), key,
                       kRobotSlots - 1);
      continue;
    }
    // Only listed slots are replaced. A bad key costs just its own record, as the loop goes on to
    // the next.
    dataPlayer[slot] = ReadDataPlayer(record, templates, fmt::format("robot slot {}", slot));
  }
}

DataPlayerPtr PlayerManager::Slot(long long slot) const {
  if (slot < 0 || slot >= kRobotSlots) return nullptr;
  return dataPlayer[slot];
}

bool PlayerManager::SetSlot(long long slot, DataPlayerPtr record) {
  if (slot < 0 || slot >= kRobotSlots) {
    engine::LogError("PlayerManager: there is no robot slot {}", slot);
    return false;
  }
  // Replaces the pointer, not the contents, so code still holding the old record keeps it
  // unchanged.
  dataPlayer[slot] = std::move(record);
  return true;
}

std::optional<Robot> PlayerManager::DataToRobot(const DataPlayer& data) const {
  // The qualifier picks the free function; without it the name would resolve to this member and
  // call itself.
  return kestrom::DataToRobot(data);
}

DataPlayerPtr PlayerManager::RobotToData(const Robot& robot) const {
  engine::Resources* resources = world().GetService<engine::Resources>();
  // A missing store is reported but does not stop the conversion, which runs on with a null store.
  if (!resources)
    engine::LogError("PlayerManager: no resource store; every place of the robot is empty");
  return kestrom::RobotToData(robot, TemplateLookup(resources, world().FindComponent<DataBase>()));
}

void PlayerManager::GetDataFromServer(const Robot& robot) {
  SetSlot(kPlayerSlot, RobotToData(robot));
}

void PlayerManager::GetEnemyDataFromServer(const Robot& robot) {
  SetSlot(kEnemySlot, RobotToData(robot));
}

void PlayerManager::GetFriendDataFromServer(const Robot& robot) {
  SetSlot(kFriendSlot, RobotToData(robot));
}

bool PlayerManager::StoreRobotFromServer(long long slot, const Robot& robot) {
  // Checked here as well as in SetSlot, so a bad number is refused before the robot is converted.
  if (slot < 0 || slot >= kRobotSlots) {
    engine::LogError("PlayerManager: there is no robot slot {}", slot);
    return false;
  }
  return SetSlot(slot, RobotToData(robot));
}

void PlayerManager::AIBuildToDataPlayer(const DataAIBuild& build) {
  if (!dataPlayer[kPlayerSlot]) {
    engine::LogError("AIBuildToDataPlayer: robot slot 0 holds no record; nothing loaded");
    return;
  }
  // Edits the record in place, so another slot sharing that record changes with it.
  ApplyAIBuildParameters(build, *dataPlayer[kPlayerSlot]);
}

DataAIBuild& PlayerManager::DataPlayerToAIBuild(DataAIBuild& build) const {
  const DataPlayerPtr& robot = dataPlayer[kPlayerSlot];
  if (!robot) {
    engine::LogError("DataPlayerToAIBuild: robot slot 0 holds no record; nothing copied");
    // The caller's build comes back untouched, so the return value alone does not tell failure
    // from success.
    return build;
  }
  CopyPlacedCardParameters(*robot, build);
  for (int n = 0; n < kRulesPerProgram; ++n)
    build.rules[n].IfType = robot->rules[n].AI_If_slot_type;
  return build;
}

LevelDesign* PlayerManager::FindLevelDesign() const {
  // An unset or dead handle and an object without the component both give null, which
  // CheatCopyLevel reports alike.
  engine::Object* holder = world().Get(levelDesign);
  return holder ? holder->GetComponent<LevelDesign>() : nullptr;
}

void PlayerManager::CheatCopyLevel() {
  const LevelDesign* levels = FindLevelDesign();
  if (!levels) {
    engine::LogError("CheatCopyLevel: no level design is set; nothing copied");
    return;
  }
  // Levels count from 0, so currentLevel 0 asks for the design of Level_01.json.
  const DataPlayerPtr level = levels->Level(currentLevel);
  if (!level) {
    engine::LogError("CheatCopyLevel: there is no level design {}; nothing copied", currentLevel);
    return;
  }
  if (!dataPlayer[kPlayerSlot]) {
    engine::LogError("CheatCopyLevel: robot slot 0 holds no record; nothing copied");
    return;
  }
  CopyLevelRobot(*level, *dataPlayer[kPlayerSlot]);
}

void PlayerManager::CheatCopyToPlayer4() {
  if (!dataPlayer[kPlayerSlot] || !dataPlayer[kTestSlot]) {
    engine::LogError("CheatCopyToPlayer4: robot slot 0 or 3 holds no record; nothing copied");
    return;
  }
  // Slot 3 must already hold a record, because the copy writes into it rather than creating one.
  CopyRobotToTestSlot(*dataPlayer[kPlayerSlot], *dataPlayer[kTestSlot]);
}

KESTROM_REGISTER_COMPONENT(PlayerManager);

}  // namespace kestrom
