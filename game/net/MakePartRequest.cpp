/*
 * Sends a making of three parts and a plan, and applies the item list that comes back.
 * DefaultRequest checks the sign-in and the user, packs the inputs and records in lastSent whether
 * the link took them. OnOperationResponse decodes the items for any return code and hands them to
 * ApplyReply, which updates the inventory store first and the making screen after it.
 */
#include "game/net/MakePartRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/net/InventoryReply.h"
#include "game/net/RequestGuard.h"
#include "game/records/BagManager.h"
#include "game/records/DataBase.h"
#include "game/shell/UIManager.h"
#include "game/shell/UIPlanManager.h"

namespace kestrom {

void MakePartRequest::Describe(engine::ComponentDescriptor<MakePartRequest>& d) {
  DescribeRequest(d);
  // The members res, bag and lastSent are not described as fields; they belong to a single making.
  d.Field("bagManager", &MakePartRequest::bagManager)
      .Field("planManager", &MakePartRequest::planManager)
      .Field("part1id", &MakePartRequest::part1id)
      .Field("part2id", &MakePartRequest::part2id)
      .Field("part3id", &MakePartRequest::part3id)
      .Field("planid", &MakePartRequest::planid)
      .Field("uiManager", &MakePartRequest::uiManager)
      .Field("playerManager", &MakePartRequest::playerManager);
}

KESTROM_REGISTER_COMPONENT(MakePartRequest);

ParameterDictionary MakePartRequest::Pack(int userId) const {
  engine::LogInfo("part1:{}", part1id);
  engine::LogInfo("part2:{}", part2id);
  engine::LogInfo("part3:{}", part3id);
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::UserID, userId, false);
  ParameterTool::AddParameter(parameters, ParameterCode::MakePartID1, part1id, false);
  ParameterTool::AddParameter(parameters, ParameterCode::MakePartID2, part2id, false);
  ParameterTool::AddParameter(parameters, ParameterCode::MakePartID3, part3id, false);
  ParameterTool::AddParameter(parameters, ParameterCode::MakePlanID, planid, false);
  // The ids above are plain integers, while res and bag are records and need isObject true to
  // travel as JSON; with false AddParameter would refuse them.
  ParameterTool::AddParameter(parameters, ParameterCode::MakeRes, res, true);
  ParameterTool::AddParameter(parameters, ParameterCode::Bag, bag, true);
  return parameters;
}

void MakePartRequest::DefaultRequest() {
  // Cleared before the guards, so an early return cannot leave true from an earlier making.
  lastSent = false;
  if (!IsSignedIn(world(), uiManager)) return;  // quietly, like every signed-in operation
  const PlayerManager* players = RequestPlayers(world(), playerManager);
  // Both tests are needed because the user's ID is read through players just below.
  if (!players || !players->user) {
    engine::LogError("MakePartRequest: no signed-in user to send the making for; nothing sent");
    return;
  }
  const ParameterDictionary parameters = Pack(players->user->ID);
  UIManager* shell = Shell(uiManager);
  if (shell) shell->LoadingStart();
  lastSent = Send(parameters);
  if (!lastSent) {
    engine::LogError("MakePartRequest: no server link took it; the making was not sent");
    // No reply will follow a send that failed, so the loading that OnOperationResponse would end
    // is ended here.
    if (shell) shell->LoadingEnd();
  }
}

void MakePartRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  if (UIManager* shell = Shell(uiManager)) shell->LoadingEnd();
  // Whatever the code: the items are reloaded, and the held placement settles by the code.
  auto items = ParameterTool::GetParameter<std::vector<InventoryItemDB>>(
      response.parameters, ParameterCode::ItemList, true);
  if (!items) {
    ReportUnreadable(items.error());
    return;
  }
  const auto code = CodeOf(response);
  // A number that names no ReturnCode counts as Failed, so the store always gets a defined code to
  // settle with and the made-part panel stays closed.
  ApplyReply(code.value_or(ReturnCode::Failed), items.value());
}

bool MakePartRequest::ApplyReply(ReturnCode code, std::span<const InventoryItemDB> items) {
  BagManager* store = ComponentOn<BagManager>(bagManager);
  if (!store) {
    engine::LogError("MakePartRequest: no inventory store to apply the making reply to");
    return false;
  }
  // KnownRows copies the rows it keeps, so `items` has to stay valid only during this call.
  store->ListDBToBag(KnownRows(items, world().FindComponent<DataBase>()));
  store->FinishMake(code);
  // Runs after both the reload and FinishMake, so it checks the positions they leave against the
  // new lists. Moved earlier, it would compare with the old list sizes.
  EmptyUnknownPositions(*store);
  store->InitData();
  // The screen is optional: without it the store is still updated and the result is true.
  if (auto* screen = ComponentOn<UIPlanManager>(planManager)) {
    screen->SelectPlan(0);
    if (code == ReturnCode::Success) screen->OpenMakeItemPanel();
  }
  return true;
}

}  // namespace kestrom
