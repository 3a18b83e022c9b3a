/*
 * Reads the game's data set into the value the server runs on, and picks the robot an account
 * fights. Load goes step by step and gives nothing as soon as one step fails. The starter robot
 * comes first because it stands in for designs that cannot be read; the bag, the enemy designs,
 * the service data, the catalogue and the rewards follow. The enemy lookups return pointers into
 * the loaded vectors, so those must not change while such a pointer is in use.
 */
#include "server/GameData.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/assets/DataFile.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/records/BagManager.h"
#include "game/records/DataBase.h"
#include "game/records/DataPlayerReader.h"
#include "game/records/RobotConversion.h"
#include "server/ServerDataFiles.h"

namespace kestrom::server {

namespace {

// The data set's own file names, the ones the main scene names too.
constexpr const char* kRobotSlotsFile = "robot_slots.json";
constexpr const char* kStarterBagFile = "starter_bag.json";
constexpr const char* kLevelsFolder = "levels";
constexpr const char* kTutorialFolder = "server/tutorial";
constexpr const char* kRewardsFile = "server/rewards.json";

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // The false turns parser exceptions off: broken JSON gives a discarded value, which becomes none
  // just like a file that cannot be opened.
  nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
  if (document.is_discarded()) return std::nullopt;
  return document;
}

// A design may leave a rule's action arrays out; on the server such a rule simply has no actions.
std::optional<Robot> DesignToRobot(DataPlayer design) {
  for (DataPlayerRule& rule : design.rules) {
    if (!rule.AI_then_slot_id) rule.AI_then_slot_id.emplace();
    if (!rule.AI_then_slot_para) rule.AI_then_slot_para.emplace();
    // Gives each slot id exactly one parameter: two ids with the parameters {7} get {7, 0}, and
    // surplus parameters are cut off.
    rule.AI_then_slot_para->resize(rule.AI_then_slot_id->size(), 0);
  }
  return DataToRobot(design);
}

// Nothing is opened here: `file` only lends its name to the reader, and the design comes from
// `record`, which must not be null.
std::optional<Robot> ReadRobotFile(const std::filesystem::path& file, const nlohmann::json* record,
                                   const TemplateLookup& templates) {
  const DataPlayerPtr design = ReadDataPlayer(*record, templates, file.filename().string());
  if (!design) return std::nullopt;
  return DesignToRobot(*design);
}

// A null `why` drops the text. The result is false whatever is passed.
bool Fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

// The robot designs of a folder, in file order. A file of the data set that gives no robot is
// kept as the starter robot so the later designs keep their numbers; one the overlay brings
// stops the server.
std::optional<std::vector<Robot>> ReadDesigns(const ServerDataFiles& files,
                                              const std::filesystem::path& folder,
                                              const TemplateLookup& templates, const Robot& starter,
                                              std::string* why) {
  std::vector<Robot> designs;
  // When no file is listed the result is an empty list, not none. Load accepts that for the
  // tutorial but not for the levels.
  for (const auto& file : files.JsonFilesIn(folder)) {
    const auto record = ReadJsonFile(file);
    std::optional<Robot> design;
    if (record && record->is_object()) design = ReadRobotFile(file, &*record, templates);
    if (!design) {
      if (files.FromOverlay(file)) {
        Fail(why, "the server data file " + file.string() + " gives no robot");
        return std::nullopt;
      }
      engine::LogError("server: {} gives no robot; that battle fights the starter robot",
                       file.string());
      design = starter;
    }
    designs.push_back(*design);
  }
  return designs;
}

}  // namespace

std::optional<GameData> GameData::Load(const std::filesystem::path& dataDir, std::string* why,
                                       const std::filesystem::path& overlay) {
  std::error_code noFolder;
  // An empty path means no overlay. With the error code a path that cannot be examined counts as
  // no folder instead of throwing.
  if (!overlay.empty() && !std::filesystem::is_directory(overlay, noFolder)) {
    Fail(why, "the server data folder " + overlay.string() + " is not a folder");
    return std::nullopt;
  }
  const ServerDataFiles files(dataDir, overlay);
  // The records come through the client's own readers, which look templates up in a resource
  // store; a small world of our own holds it.
  auto kept = std::make_shared<engine::World>();
  engine::World& world = *kept;
  auto& resources = world.AddService<engine::Resources>(world, dataDir / "templates");
  // The lookup points at the store inside `kept`, so it may be used only while that world lives.
  const TemplateLookup templates(&resources);
  GameData data;

  const std::filesystem::path slotsFile = files.Find(kRobotSlotsFile);
  const auto slots = ReadJsonFile(slotsFile);
  // Slots are keyed by their number as text. The key is tested first because the const operator[]
  // of the JSON library must not be asked for a missing one.
  const nlohmann::json* starterRecord =
      slots && slots->is_object() && slots->contains("0") ? &(*slots)["0"] : nullptr;
  std::optional<Robot> starter;
  if (starterRecord) starter = ReadRobotFile(kRobotSlotsFile, starterRecord, templates);
  if (!starter) {
    Fail(why, "the data set has no starter robot (slot 0 of " + slotsFile.string() + ")");
    return std::nullopt;
  }
  data.starter.robot = *starter;

  const engine::ComponentInfo* bagInfo =
      engine::ComponentRegistry::Instance().InfoFor<BagManager>();
  if (!bagInfo) {
    Fail(why, "this build has no BagManager to read the starter bag");
    return std::nullopt;
  }
  // The bag manager reads its starter bag from its world's data folder: an overlay's bag is read
  // in a world of its own whose data folder is the overlay.
  const std::filesystem::path bagFile = files.Find(kStarterBagFile);
  engine::World overlayWorld;
  engine::World* bagWorld = &world;
  if (files.FromOverlay(bagFile)) {
    // The overlay's bag is parsed here only to stop with a reason when it is faulty; the value
    // read is not used further, as the bag manager reads the file itself.
    const engine::JsonRead read = engine::ReadDataFile(bagFile);
    if (!read.ok() || !read.value.is_object()) {
      Fail(why, "the server data file " + bagFile.string() + " is not a JSON object" +
                    (read.ok() ? std::string() : " (" + read.error + ")"));
      return std::nullopt;
    }
    overlayWorld.AddService<engine::Resources>(overlayWorld, overlay / "templates");
    bagWorld = &overlayWorld;
  }
  engine::Object& holder = bagWorld->CreateObject("StarterBag");
  auto* bag = static_cast<BagManager*>(holder.AddComponentDeferred(*bagInfo));
  // The order matters: the component is added deferred so that its file name is set before
  // RunCreation, and the bag is taken from it only afterwards.
  bag->starterBag = kStarterBagFile;
  bagWorld->RunCreation(holder);
  data.starter.bag = bag->DataToBagDB(bag->dataPlayerBag);
  data.starter.items = bag->BagToListDB();

  // The starter robot must be in place by now, as ReadDesigns copies it into the place of a design
  // it cannot read.
  auto stages = ReadDesigns(files, kLevelsFolder, templates, data.starter.robot, why);
  if (!stages) return std::nullopt;
  data.stageEnemies = std::move(*stages);
  // Without the folder a new account's tutorial is fought against the level designs and ends
  // with its first win.
  if (!files.HasFolder(kTutorialFolder)) {
    engine::LogWarning("server: no tutorial enemies in {}", (dataDir / kTutorialFolder).string());
  }
  auto tutorial = ReadDesigns(files, kTutorialFolder, templates, data.starter.robot, why);
  if (!tutorial) return std::nullopt;
  data.tutorialEnemies = std::move(*tutorial);
  auto service = ServiceData::Load(files, why);
  if (!service) return std::nullopt;
  data.service = std::move(*service);
  // An empty folder gets through ReadDesigns, so it is caught here: StageEnemy needs at least one
  // design to clamp to.
  if (data.stageEnemies.empty()) {
    Fail(why, "the data set has no level designs in " + (dataDir / kLevelsFolder).string());
    return std::nullopt;
  }

  const engine::ComponentInfo* catalogueInfo =
      engine::ComponentRegistry::Instance().InfoFor<DataBase>();
  if (!catalogueInfo) {
    Fail(why, "this build has no DataBase to read the item catalogue");
    return std::nullopt;
  }
  engine::Object& catalogueHolder = world.CreateObject("Catalogue");
  auto* catalogue = static_cast<DataBase*>(catalogueHolder.AddComponentDeferred(*catalogueInfo));
  world.RunCreation(catalogueHolder);
  // A catalogue without a single body is taken as one that did not load.
  if (catalogue->allBody.size() == 0) {
    Fail(why, "the data set's item catalogue has no bodies");
    return std::nullopt;
  }
  // This is a bare pointer to a component inside `kept`, so the world has to travel with the
  // result; the move into `catalogueWorld` below sees to that.
  data.catalogue = catalogue;

  auto rewards = Rewards::Load(files.Find(kRewardsFile), why);
  if (!rewards) return std::nullopt;
  data.rewards = std::move(*rewards);
  data.catalogueWorld = std::move(kept);
  return data;
}

const Robot* GameData::StageEnemy(int enemyTodayNum) const {
  if (stageEnemies.empty()) return nullptr;
  const int last = static_cast<int>(stageEnemies.size()) - 1;
  // With five designs, battle 1 gives index 0, battle 9 is clamped from 8 to 4, and battle 0 is
  // clamped from -1 to 0.
  return &stageEnemies[static_cast<std::size_t>(std::clamp(enemyTodayNum - 1, 0, last))];
}

const Robot* GameData::EnemyOf(const User& user) const {
  // With three tutorial designs, battles 1 to 3 use indices 0 to 2. Battle 4 goes on to the fourth
  // level design, not the first, because the count is passed on unchanged.
  if (user.IsInTutorial && user.EnemyTodayNum >= 1 && user.EnemyTodayNum <= TutorialBattles()) {
    return &tutorialEnemies[static_cast<std::size_t>(user.EnemyTodayNum - 1)];
  }
  return StageEnemy(user.EnemyTodayNum);
}

// Goes by address, not content: `enemy` must refer to an element of this value's own vectors, and
// a copied robot gives 0. With ten level designs, the second tutorial enemy has index 1 and so the
// id 10 + 1 + 1 = 12.
int GameData::EnemyId(const Robot& enemy) const {
  // std::less orders pointers into different arrays consistently, which the built-in < does not
  // promise.
  const std::less<const Robot*> before;
  const auto in = [&](const std::vector<Robot>& list) {
    return !list.empty() && !before(&enemy, list.data()) &&
           before(&enemy, list.data() + list.size());
  };
  if (in(tutorialEnemies)) {
    return static_cast<int>(stageEnemies.size()) +
           static_cast<int>(&enemy - tutorialEnemies.data()) + 1;
  }
  if (in(stageEnemies)) return static_cast<int>(&enemy - stageEnemies.data()) + 1;
  return 0;
}

}  // namespace kestrom::server
