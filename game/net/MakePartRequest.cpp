#include "game/net/MakePartRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/net/RequestGuard.h"
#include "game/records/BagManager.h"
#include "game/records/RecordCodec.h"

namespace kestrom {

void MakePartRequest::Describe(engine::ComponentDescriptor<MakePartRequest>& d) {
  d.Field("bagManager", &MakePartRequest::bagManager)
      .Field("planManager", &MakePartRequest::planManager)
      .Field("part1id", &MakePartRequest::part1id)
      .Field("part2id", &MakePartRequest::part2id)
      .Field("part3id", &MakePartRequest::part3id)
      .Field("planid", &MakePartRequest::planid)
      .Field("uiManager", &MakePartRequest::uiManager)
      .Field("playerManager", &MakePartRequest::playerManager);
}

std::vector<MakePartRequest::Parameter> MakePartRequest::Pack(int userId) const {
  engine::LogInfo("part1:{}", part1id);
  engine::LogInfo("part2:{}", part2id);
  engine::LogInfo("part3:{}", part3id);
  return {
      {ParameterCode::Bag, WriteRecord(bag)}, {ParameterCode::MakePartID1, part1id},
      {ParameterCode::MakePartID2, part2id},  {ParameterCode::MakePartID3, part3id},
      {ParameterCode::MakePlanID, planid},    {ParameterCode::MakeRes, WriteRecord(res)},
      {ParameterCode::UserID, userId},
  };
}

bool MakePartRequest::DefaultRequest() {
  if (!IsSignedIn(world(), uiManager)) return false;  // quietly, like every signed-in operation
  const PlayerManager* players = RequestPlayers(world(), playerManager);
  if (!players || !players->user) {
    engine::LogError("MakePartRequest: no signed-in user to send the making for; nothing sent");
    return false;
  }
  const std::vector<Parameter> parameters = Pack(players->user->ID);
  engine::LogError(
      "MakePartRequest: the game has no server link yet; the making ({} parameters) "
      "was not sent",
      parameters.size());
  return false;
}

bool MakePartRequest::ApplyReply(ReturnCode code, std::span<const InventoryItemDB> items) {
  engine::Object* holder = world().Get(bagManager);
  BagManager* store = holder ? holder->GetComponent<BagManager>() : nullptr;
  if (!store) {
    engine::LogError("MakePartRequest: no inventory store to apply the making reply to");
    return false;
  }
  store->ListDBToBag(items);
  store->FinishMake(code);
  store->InitData();
  return true;
}

KESTROM_REGISTER_COMPONENT(MakePartRequest);

}  // namespace kestrom
