/*
 * Keeps the equipped marks of the inventory lists in step with the placement and holds the lookups
 * that the component's other methods use to reach a list or another object. The placement stores
 * positions within the lists, while `isEquipped` is only derived from it, so InitData must run
 * again after the lists or the placement are replaced. Until then the marks describe the old
 * state, and part making reads those marks.
 */
#include "game/records/BagManager.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/records/DataBase.h"
#include "game/records/PlayerXmlManager.h"
#include "game/records/UserDataFolder.h"

namespace kestrom {

namespace {

// Positions come from the server and from saved builds made against older lists, so a mark is
// set only where the position names an item.
void MarkAt(std::vector<BagItem>& list, long long position) {
  // An empty place holds -1 and drops out at the sign test. In a list of 3 items, positions 0 to 2
  // set a mark and 3 does nothing, so the index below stays in range.
  if (position < 0 || static_cast<unsigned long long>(position) >= list.size()) return;
  list[static_cast<std::size_t>(position)].isEquipped = true;
}

void Unmark(std::vector<BagItem>& list) {
  for (BagItem& item : list) item.isEquipped = false;
}

}  // namespace

namespace {

// An empty slot as the scene gives it: ID 0 and an empty name, so that a first save sends
// "Name":"" rather than null.
template <typename Build>
std::vector<Build> EmptySlots() {
  Build empty;
  empty.Name = std::string();
  return std::vector<Build>(BagManager::kBuildSlots, empty);
}

}  // namespace

BagManager::BagManager()
    : aiBuild(EmptySlots<DataAIBuild>()), gearBuild(EmptySlots<DataGearBuild>()) {}

void BagManager::Describe(engine::ComponentDescriptor<BagManager>& d) {
  d.Field("dataBase", &BagManager::dataBase)
      .Field("makePartRequest", &BagManager::makePartRequest)
      .Field("makeItemPanel", &BagManager::makeItemPanel)
      .Field("playerManager", &BagManager::playerManager)
      .Field("starterBag", &BagManager::starterBag)
      .Operation("InitData", &BagManager::InitData)
      .Operation("ResetBagEquState", &BagManager::ResetBagEquState)
      .Operation("SaveBag", &BagManager::SaveBag)
      .Operation("ResetAIBuild", &BagManager::ResetAIBuild)
      .Operation("ResetGearBuild", &BagManager::ResetGearBuild)
      .Operation("ResetBagGear", &BagManager::ResetBagGear);
}

void BagManager::OnCreate() {
  if (!starterBag.empty()) LoadStarterBag();
}

void BagManager::Start() {
  InitData();
}

void BagManager::ResetBagEquState() {
  // BagPlan is left out because no placement position points into it, so InitData never marks a
  // plan.
  for (auto* list : {&BagArm, &BagBody, &BagLeg, &BagHead, &BagBack, &BagIf, &BagThen}) {
    Unmark(*list);
  }
}

void BagManager::InitData() {
  // The steps below only add marks. Without this reset an item that has left the placement would
  // stay marked, and CheckIfCanMake would go on passing it over as a material.
  ResetBagEquState();
  const DataPlayerBag& bag = dataPlayerBag;
  MarkAt(BagBody, bag.body_bag_id);
  MarkAt(BagArm, bag.left_bag_id);
  MarkAt(BagArm, bag.right_bag_id);
  MarkAt(BagLeg, bag.leg_bag_id);
  MarkAt(BagHead, bag.head_bag_id);
  MarkAt(BagBack, bag.back_bag_id);
  // Both condition places of a rule draw on the one BagIf list, just as both arms draw on BagArm.
  for (int position : bag.AI_If_bag_id) MarkAt(BagIf, position);
  for (int position : bag.AI_If1_bag_id) MarkAt(BagIf, position);
  for (const auto& actions : bag.AI_then_bag_id) {
    // A rule can have no action list at all, which differs from a list of empty places. Neither
    // marks anything, but a missing list must not be dereferenced.
    if (!actions) continue;
    for (int position : *actions) MarkAt(BagThen, position);
  }
}

bool BagManager::SaveBag() {
  // The user's folder is looked up only when `xmlFolder` is not set. If that is empty too, the
  // save ends before any file is opened.
  const std::filesystem::path base = xmlFolder.empty() ? UserDataFolder() : xmlFolder;
  if (base.empty()) {
    engine::LogError("SaveBag: no user data folder; the bag file was not written");
    return false;
  }
  PlayerXmlManager xmlMan(base);
  if (!xmlMan.Init(PlayerXmlManager::kBagName)) return false;
  return xmlMan.UpdateBag(dataPlayerBag);
}

std::vector<BagItem>* BagManager::PartList(DataItemPlan::ItemType kind) {
  // Asks the const overload and casts const off its answer, so that the switch over the kinds
  // exists once. The cast is allowed because the list is a member of this object, which is not
  // const here.
  return const_cast<std::vector<BagItem>*>(static_cast<const BagManager&>(*this).PartList(kind));
}

const std::vector<BagItem>* BagManager::PartList(DataItemPlan::ItemType kind) const {
  switch (kind) {
    case DataItemPlan::ItemType::Body:
      return &BagBody;
    case DataItemPlan::ItemType::Arm:
      return &BagArm;
    case DataItemPlan::ItemType::Leg:
      return &BagLeg;
    case DataItemPlan::ItemType::Head:
      return &BagHead;
    case DataItemPlan::ItemType::Back:
      return &BagBack;
  }
  return nullptr;  // a value cast from outside the five kinds
}

std::vector<BagItem>* BagManager::ListOf(InventoryTypeCode code) {
  return const_cast<std::vector<BagItem>*>(static_cast<const BagManager&>(*this).ListOf(code));
}

const std::vector<BagItem>* BagManager::ListOf(InventoryTypeCode code) const {
  switch (code) {
    case InventoryTypeCode::Body:
      return &BagBody;
    case InventoryTypeCode::Arm:
      return &BagArm;
    case InventoryTypeCode::Leg:
      return &BagLeg;
    case InventoryTypeCode::IfCard:
      return &BagIf;
    case InventoryTypeCode::ThenCard:
      return &BagThen;
    case InventoryTypeCode::Head:
      return &BagHead;
    case InventoryTypeCode::Back:
      return &BagBack;
    case InventoryTypeCode::Plan:
      return &BagPlan;
  }
  // Reached only by a code cast from a number outside the cases above.
  return nullptr;
}

DataBase* BagManager::FindDataBase() const {
  engine::Object* holder = world().Get(dataBase);
  // A handle that finds no object and an object that lacks the component both end as null, so
  // callers have one result to test.
  return holder ? holder->GetComponent<DataBase>() : nullptr;
}

PlayerManager* BagManager::FindPlayerManager() const {
  engine::Object* holder = world().Get(playerManager);
  return holder ? holder->GetComponent<PlayerManager>() : nullptr;
}

KESTROM_REGISTER_COMPONENT(BagManager);

}  // namespace kestrom
