/*
 * Copies AI programs and gear builds between the save slots and the live placement. Saving takes
 * the positions in `dataPlayerBag` as they are, while loading checks each one against the current
 * lists, since a build may have been saved against older ones. Card parameters are not part of the
 * placement but belong to robot slot 0, so the AI program methods need the player manager as well.
 * Loading a gear build renews the marks of the part lists itself; for cards that is left to
 * InitData.
 */
#include "engine/core/Log.h"
#include "game/battle/PlayerManager.h"
#include "game/records/BagManager.h"

namespace kestrom {

namespace {

bool Names(const std::vector<BagItem>& list, int position) {
  return position >= 0 && static_cast<std::size_t>(position) < list.size();
}

// A saved position counts only while it names an item of the current list.
int PositionOrEmpty(const std::vector<BagItem>& list, int position, int& dropped) {
  // An empty place passes through uncounted, so `dropped` counts only positions that were lost.
  // With 4 items in the list, 3 stays 3, -1 stays -1, and 4 becomes -1 and raises the count by
  // one.
  if (position == -1 || Names(list, position)) return position;
  ++dropped;
  return -1;
}

template <typename Slot>
Slot* SlotAt(std::vector<Slot>& slots, long long slot, const char* what) {
  // With five slots, 0 to 4 give a pointer into the vector and 5 gives null. The pointer holds
  // only as long as the vector is not resized.
  if (slot < 0 || static_cast<unsigned long long>(slot) >= slots.size()) {
    engine::LogError("BagManager: there is no {} slot {}; nothing saved", what, slot);
    return nullptr;
  }
  return &slots[static_cast<std::size_t>(slot)];
}

}  // namespace

DataAIBuild BagManager::AiBuildToDataAIbuild(const AIBuild& build) {
  // The namespace is spelled out because the bare name would find this static member first and
  // call itself without end.
  return kestrom::AiBuildToDataAIbuild(build);
}

AIBuild BagManager::DataAIBuildToAiBuild(const DataAIBuild& build) {
  return kestrom::DataAIBuildToAiBuild(build);
}

DataGearBuild BagManager::GearBuildToDataGearBuild(const GearBuild& build) {
  return kestrom::GearBuildToDataGearBuild(build);
}

GearBuild BagManager::DataGearBuildToGearBuild(const DataGearBuild& build) {
  return kestrom::DataGearBuildToGearBuild(build);
}

void BagManager::DataToAIBuild(long long slot) {
  DataAIBuild* build = SlotAt(aiBuild, slot, "AI program");
  if (!build) return;
  // ID 0 means an empty slot, so a slot filled for the first time takes -1 instead. Any other ID
  // is kept, so that saving over a build leaves its identity alone.
  if (build->ID == 0) build->ID = -1;
  for (int n = 0; n < kRulesPerProgram; ++n) {
    DataAIBuildRule& rule = build->rules[n];
    rule.IfId = dataPlayerBag.AI_If_bag_id[n];
    rule.If1Id = dataPlayerBag.AI_If1_bag_id[n];
    rule.IfType = dataPlayerBag.AI_If_bag_type[n];
    for (int c = 0; c < kActionsPerRule; ++c) {
      rule.ThenId[c] = ActionPosition(dataPlayerBag.AI_then_bag_id[n], c);
    }
  }
  const PlayerManager* players = FindPlayerManager();
  const DataPlayerPtr robot = players ? players->Slot(PlayerManager::kPlayerSlot) : nullptr;
  if (!robot) {
    engine::LogError("DataToAIBuild: no robot slot 0; the program is saved without its parameters");
    // The card positions are already in the slot at this point and stay there; only the parameters
    // keep whatever the slot held before.
    return;
  }
  CopyPlacedCardParameters(*robot, *build);
}

bool BagManager::AIbuildToData(const DataAIBuild& build) {
  PlayerManager* players = FindPlayerManager();
  // Tested before the first write, so that a refused load leaves the placement as it was.
  if (!players || !players->Slot(PlayerManager::kPlayerSlot)) {
    engine::LogError("AIbuildToData: no robot slot 0 to load the program into; nothing loaded");
    return false;
  }
  int dropped = 0;
  for (int n = 0; n < kRulesPerProgram; ++n) {
    const DataAIBuildRule& rule = build.rules[n];
    dataPlayerBag.AI_If_bag_id[n] = PositionOrEmpty(BagIf, rule.IfId, dropped);
    dataPlayerBag.AI_If1_bag_id[n] = PositionOrEmpty(BagIf, rule.If1Id, dropped);
    dataPlayerBag.AI_If_bag_type[n] = rule.IfType;
    std::vector<int> actions;
    for (int position : rule.ThenId) actions.push_back(PositionOrEmpty(BagThen, position, dropped));
    // The list is stored even when all its places are empty, so after a load no rule is without an
    // action list.
    dataPlayerBag.AI_then_bag_id[n] = std::move(actions);
  }
  if (dropped > 0) {
    engine::LogWarning(
        "AIbuildToData: {} card places named no card of the current bag; loaded empty", dropped);
  }
  players->AIBuildToDataPlayer(build);
  return true;
}

void BagManager::ResetAIBuild() {
  for (DataAIBuild& build : aiBuild) {
    // Clearing the ID and the name is enough to make a slot empty. The old rules stay behind in it
    // and are overwritten by the next DataToAIBuild.
    build.ID = 0;
    build.Name = std::string();
  }
}

void BagManager::DataToGearBuild(long long slot) {
  DataGearBuild* build = SlotAt(gearBuild, slot, "gear build");
  if (!build) return;
  if (build->ID == 0) build->ID = -1;
  build->BodyId = dataPlayerBag.body_bag_id;
  build->LeftId = dataPlayerBag.left_bag_id;
  build->RightId = dataPlayerBag.right_bag_id;
  build->LegId = dataPlayerBag.leg_bag_id;
  build->BackId = dataPlayerBag.back_bag_id;
  build->HeadId = dataPlayerBag.head_bag_id;
}

bool BagManager::GearBuildToData(const DataGearBuild& build) {
  // A robot always has a body, two arms and a leg: a build that cannot name them is not loaded.
  if (!Names(BagBody, build.BodyId) || !Names(BagArm, build.LeftId) ||
      !Names(BagArm, build.RightId) || !Names(BagLeg, build.LegId)) {
    engine::LogWarning(
        "GearBuildToData: the build names parts that are not in the bag; not loaded");
    return false;
  }
  int dropped = 0;
  // Writing starts only after all four required parts have been found, so a refusal changes
  // neither the placement nor the marks.
  dataPlayerBag.body_bag_id = build.BodyId;
  dataPlayerBag.left_bag_id = build.LeftId;
  dataPlayerBag.right_bag_id = build.RightId;
  dataPlayerBag.leg_bag_id = build.LegId;
  dataPlayerBag.back_bag_id = PositionOrEmpty(BagBack, build.BackId, dropped);
  dataPlayerBag.head_bag_id = PositionOrEmpty(BagHead, build.HeadId, dropped);
  if (dropped > 0) {
    engine::LogWarning(
        "GearBuildToData: the build's head or back module is not in the bag; loaded without it");
  }
  // Clears the five part lists but not the card lists, so the marks of the AI program outlast a
  // change of gear. It has to come before the new marks are set. The indexing below needs no
  // further test: four positions were checked above, and head and back are either valid or -1.
  ResetBagGear();
  BagBody[build.BodyId].isEquipped = true;
  BagArm[build.LeftId].isEquipped = true;
  BagArm[build.RightId].isEquipped = true;
  BagLeg[build.LegId].isEquipped = true;
  if (dataPlayerBag.head_bag_id != -1) BagHead[dataPlayerBag.head_bag_id].isEquipped = true;
  if (dataPlayerBag.back_bag_id != -1) BagBack[dataPlayerBag.back_bag_id].isEquipped = true;
  return true;
}

void BagManager::ResetBagGear() {
  for (auto* list : {&BagArm, &BagBody, &BagLeg, &BagHead, &BagBack}) {
    for (BagItem& item : *list) item.isEquipped = false;
  }
}

void BagManager::ResetGearBuild() {
  for (DataGearBuild& build : gearBuild) {
    build.ID = 0;
    build.Name = std::string();
  }
}

}  // namespace kestrom
