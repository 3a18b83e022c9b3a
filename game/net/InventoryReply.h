#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Handle.h"
#include "game/net/ParameterTool.h"
#include "game/records/AIBuild.h"
#include "game/records/Bag.h"
#include "game/records/GearBuild.h"
#include "game/records/InventoryItemDB.h"
#include "game/records/Robot.h"
#include "game/records/User.h"

namespace engine {
class World;
}

namespace kestrom {

class BagManager;
class DataBase;
class PlayerManager;

// The inventory a reply carries, decoded whole before anything is stored: a reply with one
// unreadable part stores nothing. Each part is read only when the operation carries it.
struct InventoryReply {
  std::optional<Robot> robot;
  std::optional<Bag> bag;
  std::optional<std::vector<InventoryItemDB>> items;
  std::optional<std::vector<AIBuild>> programs;
  std::optional<std::vector<GearBuild>> gears;
  std::optional<User> user;
};

struct InventoryParts {
  bool robot = false;
  bool bag = false;
  bool items = false;
  bool programs = false;
  bool gears = false;
  bool user = false;
};

Result<InventoryReply> ReadInventoryReply(const ParameterDictionary& parameters,
                                          const InventoryParts& parts);

// Stores what was read, in the order the replies reload it: robot, bag, items (then the equipped
// marks), AI programs, gear builds. The card deletion reloads the robot last; `robotLast` says so.
void StoreInventory(const InventoryReply& reply, PlayerManager* players, BagManager* bag,
                    bool robotLast = false);

// The rows whose catalogue id names a row of their kind in the catalogue; the others are skipped
// with one log line each (a kind no list holds passes, as the store counts it). Without a
// catalogue every row passes.
std::vector<InventoryItemDB> KnownRows(std::span<const InventoryItemDB> items,
                                       const DataBase* catalogue);
// Equipped positions that name no item of their list become empty, with one log line.
void EmptyUnknownPositions(BagManager& bag);

// The inventory store a request reads, from its scene reference or else the scene's one.
BagManager* RequestBag(engine::World& world, const engine::ObjectHandle& bagManager);

}  // namespace kestrom
