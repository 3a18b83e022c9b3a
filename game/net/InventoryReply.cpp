/*
 * Decodes the inventory parts of a server reply and loads them into the player and bag stores.
 * ReadInventoryReply gives back a full reply or the first error it meets, so StoreInventory works
 * only with parts that have all been read. Storing items is the step with a strict order:
 * KnownRows filters the rows, ListDBToBag fills the lists, EmptyUnknownPositions compares the
 * equipped positions with those lists, and InitData runs last.
 */
#include "game/net/InventoryReply.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/records/BagManager.h"
#include "game/records/DataBase.h"

namespace kestrom {

namespace {

template <typename T>
std::optional<ReadError> ReadPart(const ParameterDictionary& parameters, ParameterCode code,
                                  bool wanted, std::optional<T>& into) {
  // A part the caller did not ask for is not looked up, so its absence from the reply is no error
  // and `into` stays empty, which makes StoreInventory skip it.
  if (!wanted) return std::nullopt;
  Result<T> value = ParameterTool::GetParameter<T>(parameters, code, true);
  if (!value) return value.error();
  into = std::move(value).value();
  return std::nullopt;
}

}  // namespace

Result<InventoryReply> ReadInventoryReply(const ParameterDictionary& parameters,
                                          const InventoryParts& parts) {
  InventoryReply reply;
  if (auto e = ReadPart(parameters, ParameterCode::Robot, parts.robot, reply.robot)) return *e;
  if (auto e = ReadPart(parameters, ParameterCode::Bag, parts.bag, reply.bag)) return *e;
  if (auto e = ReadPart(parameters, ParameterCode::ItemList, parts.items, reply.items)) return *e;
  if (auto e = ReadPart(parameters, ParameterCode::AIBuild, parts.programs, reply.programs)) {
    return *e;
  }
  if (auto e = ReadPart(parameters, ParameterCode::GearBuild, parts.gears, reply.gears)) return *e;
  if (auto e = ReadPart(parameters, ParameterCode::User, parts.user, reply.user)) return *e;
  return reply;
}

std::vector<InventoryItemDB> KnownRows(std::span<const InventoryItemDB> items,
                                       const DataBase* catalogue) {
  std::vector<InventoryItemDB> known;
  for (const InventoryItemDB& row : items) {
    const auto kind = InventoryTypeFromWire(row.InventoryType);
    bool named = true;
    // Without a catalogue, or with a kind that has no InventoryTypeCode, there is nothing to look
    // up and `named` keeps its true.
    if (catalogue && kind) {
      switch (*kind) {
        case InventoryTypeCode::IfCard:
          named = catalogue->FindIf(row.InventoryID) != nullptr;
          break;
        case InventoryTypeCode::ThenCard:
          named = catalogue->FindThen(row.InventoryID) != nullptr;
          break;
        case InventoryTypeCode::Plan:
          named = catalogue->FindPlan(row.InventoryID) != nullptr;
          break;
        default:
          named = catalogue->FindPart(*kind, row.InventoryID) != nullptr;
      }
    }
    if (named) {
      known.push_back(row);
    } else {
      engine::LogError("bag: item row {} has catalogue id {}, which names nothing; skipped", row.ID,
                       row.InventoryID);
    }
  }
  return known;
}

void EmptyUnknownPositions(BagManager& bag) {
  DataPlayerBag& placed = bag.dataPlayerBag;
  int emptied = 0;
  // The test for negatives comes first so that a position already empty is neither counted nor
  // logged. With a list of 3 items, 2 stays, 3 becomes -1 and counts, and -1 is left as it is.
  auto check = [&](int& position, const std::vector<BagItem>& list) {
    if (position < 0 || static_cast<std::size_t>(position) < list.size()) return;
    position = -1;
    ++emptied;
  };
  check(placed.body_bag_id, bag.BagBody);
  // The left and right arm positions both index the one arm list, just as the two If arrays below
  // share BagIf.
  check(placed.left_bag_id, bag.BagArm);
  check(placed.right_bag_id, bag.BagArm);
  check(placed.leg_bag_id, bag.BagLeg);
  check(placed.head_bag_id, bag.BagHead);
  check(placed.back_bag_id, bag.BagBack);
  for (int& position : placed.AI_If_bag_id) check(position, bag.BagIf);
  for (int& position : placed.AI_If1_bag_id) check(position, bag.BagIf);
  for (auto& actions : placed.AI_then_bag_id) {
    // An action entry may be unset and is dereferenced only after this test.
    if (!actions) continue;
    for (int& position : *actions) check(position, bag.BagThen);
  }
  if (emptied > 0) {
    engine::LogError("bag: {} equipped positions name no owned item; they are emptied", emptied);
  }
}

void StoreInventory(const InventoryReply& reply, PlayerManager* players, BagManager* bag,
                    bool robotLast) {
  if (!robotLast && reply.robot && players) players->GetDataFromServer(*reply.robot);
  if (bag) {
    if (reply.bag) bag->BagDBToData(*reply.bag);
    if (reply.items) {
      // The lists must be filled before the positions are checked against their sizes. InitData
      // then finds each checked position either negative or inside its list.
      bag->ListDBToBag(KnownRows(*reply.items, bag->world().FindComponent<DataBase>()));
      EmptyUnknownPositions(*bag);
      bag->InitData();
    }
    if (reply.programs) bag->StoreAIBuilds(*reply.programs);
    if (reply.gears) bag->StoreGearBuilds(*reply.gears);
  }
  // The two robot lines test opposite values of robotLast, so the robot is stored once at most,
  // before or after the bag work.
  if (robotLast && reply.robot && players) players->GetDataFromServer(*reply.robot);
}

BagManager* RequestBag(engine::World& world, const engine::ObjectHandle& bagManager) {
  // The reference may be unset or its object may lack a BagManager; both cases fall through to the
  // search of the world.
  if (engine::Object* holder = bagManager.get()) {
    if (auto* found = holder->GetComponent<BagManager>()) return found;
  }
  return world.FindComponent<BagManager>();
}

}  // namespace kestrom
