#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/Bag.h"
#include "game/records/BagItem.h"
#include "game/records/DataAIBuild.h"
#include "game/records/DataGearBuild.h"
#include "game/records/DataItemPlan.h"
#include "game/records/DataPlayerBag.h"
#include "game/records/GearBuild.h"
#include "game/records/InventoryItemDB.h"
#include "game/records/ProtocolCodes.h"

namespace kestrom {

class DataBase;
class PlayerManager;
class MakePartRequest;
class UIGetRewardManager;

// What a making sends, worked out before anything changes: the rows it consumes and adds, and
// where the equipped parts sit once the materials have left their lists.
struct MakeOrder {
  std::array<int, 3> materialRows{};  // row ids in material order; 0 for a material that is no part
  int planRow = 0;
  InventoryItemDB result;   // only InventoryID and InventoryType set
  DataPlayerBag placement;  // the placement after the materials are gone
  Bag bag;                  // `placement` as the server record
};

// The client's inventory store: owned items per kind, the equipped placement, the saved AI
// programs and gear builds, and part making. One component of the main scene.
class BagManager : public engine::Component {
 public:
  static constexpr int kBuildSlots = 5;

  BagManager();
  static void Describe(engine::ComponentDescriptor<BagManager>& d);

  // Reads the starter kit named by `starterBag` (a file of the data folder) when it is set.
  void OnCreate() override;
  void Start() override;

  // Marks every item the placement names; positions outside their list mark nothing.
  void InitData();
  void ResetBagEquState();
  // Writes the placement into the local bag file under `xmlFolder` (the user's data folder when
  // empty). False when the file could not be written.
  bool SaveBag();

  // The exchange with the server. Loading replaces the placement and the lists by new values;
  // sending builds new records and changes nothing here.
  void BagDBToData(const Bag& bag);
  void ListDBToBag(std::span<const InventoryItemDB> items);
  Bag DataToBagDB(const DataPlayerBag& placement) const;
  std::vector<InventoryItemDB> BagToListDB() const;
  // The bag reply's programs and builds: entry i of the reply goes to slot i; slots the reply
  // does not reach are emptied (so a build deleted elsewhere is not sent back), and entries past
  // the last slot are dropped with a warning.
  void StoreAIBuilds(std::span<const AIBuild> builds);
  void StoreGearBuilds(std::span<const GearBuild> builds);

  // Saved AI programs.
  void DataToAIBuild(long long slot);
  // Loads a program onto the rule board (placement and robot slot 0); false when there is no
  // robot slot 0 to load it into. Card positions outside the current lists load as empty.
  bool AIbuildToData(const DataAIBuild& build);
  void ResetAIBuild();
  static DataAIBuild AiBuildToDataAIbuild(const AIBuild& build);
  static AIBuild DataAIBuildToAiBuild(const DataAIBuild& build);

  // Saved gear builds.
  void DataToGearBuild(long long slot);
  // Puts the build's parts into the placement and re-marks the part lists. A build whose body,
  // arm or leg is not in the current lists is refused (false, nothing changes): the build screen
  // then shows "UI_WEAPON_NoSolutionData". A head or back outside its list loads as none.
  bool GearBuildToData(const DataGearBuild& build);
  void ResetBagGear();
  void ResetGearBuild();
  static DataGearBuild GearBuildToDataGearBuild(const GearBuild& build);
  static GearBuild DataGearBuildToGearBuild(const DataGearBuild& build);

  // Part making. The highest unequipped position holding that catalogue id, skipping `taken`
  // (positions of the same list already chosen for an earlier material); -1 when there is none.
  int CheckIfCanMake(DataItemPlan::ItemType kind, int catalogueId,
                     std::span<const int> taken = {}) const;
  // The three material positions of a plan, never the same item twice; -1 where one is missing.
  std::array<int, 3> FindMaterials(const DataItemPlan& plan) const;
  // Works out a making without changing anything; none (with a log line) when the positions do
  // not name a plan and three distinct, unequipped materials of that plan.
  std::optional<MakeOrder> PrepareMake(int material1, int material2, int material3,
                                       int planPosition) const;
  // Sends the making. The shifted placement is held in `pendingMake` until the reply says how it
  // went; nothing else changes here.
  void MakePLan(int material1, int material2, int material3, int planPosition);
  // The making reply, after it has reloaded the lists and before `InitData`: on Success the held
  // placement becomes the placement, the popup shows the made part and the gear builds are
  // emptied (their positions named the old lists); on any other code the held placement is dropped.
  void FinishMake(ReturnCode code);
  // Lowers the equipped positions of one list for materials leaving it; each position drops by
  // the number of consumed positions below it, all counted against the original positions.
  static void AdjBagID(DataPlayerBag& placement, DataItemPlan::ItemType kind,
                       std::span<const int> consumed);

  std::vector<DataAIBuild> aiBuild;
  std::vector<DataGearBuild> gearBuild;
  std::vector<BagItem> BagArm;
  std::vector<BagItem> BagBody;
  std::vector<BagItem> BagLeg;
  std::vector<BagItem> BagHead;
  std::vector<BagItem> BagBack;
  std::vector<BagItem> BagIf;
  std::vector<BagItem> BagThen;
  std::vector<BagItem> BagPlan;
  DataPlayerBag dataPlayerBag;
  engine::ObjectHandle dataBase;
  engine::ObjectHandle makePartRequest;
  engine::ObjectHandle makeItemPanel;
  engine::ObjectHandle playerManager;
  int bagListCount = 0;

  std::string starterBag;           // data file of the scene's starting contents; empty: none
  std::filesystem::path xmlFolder;  // base folder of the local bag file; empty: the user's
  std::optional<MakeOrder> pendingMake;

  // The list of a part kind, or of an inventory code (null for kinds no list holds).
  std::vector<BagItem>* PartList(DataItemPlan::ItemType kind);
  const std::vector<BagItem>* PartList(DataItemPlan::ItemType kind) const;
  std::vector<BagItem>* ListOf(InventoryTypeCode code);
  const std::vector<BagItem>* ListOf(InventoryTypeCode code) const;

 private:
  DataBase* FindDataBase() const;
  PlayerManager* FindPlayerManager() const;
  void LoadStarterBag();
};

}  // namespace kestrom
