#include "game/net/InventoryReply.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/records/BagManager.h"

namespace kestrom {

namespace {

template <typename T>
std::optional<ReadError> ReadPart(const ParameterDictionary& parameters, ParameterCode code,
                                  bool wanted, std::optional<T>& into) {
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

void StoreInventory(const InventoryReply& reply, PlayerManager* players, BagManager* bag,
                    bool robotLast) {
  if (!robotLast && reply.robot && players) players->GetDataFromServer(*reply.robot);
  if (bag) {
    if (reply.bag) bag->BagDBToData(*reply.bag);
    if (reply.items) {
      bag->ListDBToBag(*reply.items);
      bag->InitData();
    }
    if (reply.programs) bag->StoreAIBuilds(*reply.programs);
    if (reply.gears) bag->StoreGearBuilds(*reply.gears);
  }
  if (robotLast && reply.robot && players) players->GetDataFromServer(*reply.robot);
}

BagManager* RequestBag(engine::World& world, const engine::ObjectHandle& bagManager) {
  if (engine::Object* holder = bagManager.get()) {
    if (auto* found = holder->GetComponent<BagManager>()) return found;
  }
  return world.FindComponent<BagManager>();
}

}  // namespace kestrom
