/*
 * Sends the ids marked on the card deletion screen, then stores the inventory and user that come
 * back and leaves the screen. The loading overlay spans the time from sending to the reply.
 * Request and reply look up the managers and the screen afresh, so the reply handler tests them
 * again instead of relying on the checks made before sending.
 */
#include "game/net/AIDeleteRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/garage/AIDeleteManager.h"
#include "game/net/InventoryReply.h"
#include "game/net/RequestGuard.h"
#include "game/records/BagManager.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void AIDeleteRequest::Describe(engine::ComponentDescriptor<AIDeleteRequest>& d) {
  DescribeRequest(d);
  d.Field("bagManager", &AIDeleteRequest::bagManager)
      .Field("uiManager", &AIDeleteRequest::uiManager)
      .Field("aiDeleteManager", &AIDeleteRequest::aiDeleteManager)
      .Field("playerManager", &AIDeleteRequest::playerManager);
}

KESTROM_REGISTER_COMPONENT(AIDeleteRequest);

namespace {

AIDeleteManager* DeleteScreen(engine::World& world, const engine::ObjectHandle& reference) {
  // The wired reference wins; the world is searched only when it yields no deletion screen.
  if (auto* found = ComponentOn<AIDeleteManager>(reference)) return found;
  return world.FindComponent<AIDeleteManager>();
}

}  // namespace

void AIDeleteRequest::DefaultRequest() {
  if (!IsSignedIn(world(), uiManager)) return;
  const PlayerManager* players = RequestPlayers(world(), playerManager);
  const AIDeleteManager* screen = DeleteScreen(world(), aiDeleteManager);
  if (!players || !players->user || !screen) {
    engine::LogError("AIDeleteRequest: no signed-in user or deletion screen; nothing sent");
    return;
  }
  // Started only after the checks above, so a request that is never sent cannot leave the overlay
  // on.
  if (UIManager* shell = Shell(uiManager)) shell->LoadingStart();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::AIDeleteList, screen->deleteList, true);
  ParameterTool::AddParameter(parameters, ParameterCode::UserID, players->user->ID, false);
  Send(parameters);
}

void AIDeleteRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  UIManager* shell = Shell(uiManager);
  // Ended before the reply is read, so the early return for an unreadable one does not leave it
  // running.
  if (shell) shell->LoadingEnd();
  // The user is dereferenced below without a test of its own, so it has to stay among the parts
  // asked for here.
  auto reply = ReadInventoryReply(
      response.parameters,
      {.robot = true, .bag = true, .items = true, .programs = true, .user = true});
  if (!reply) {
    ReportUnreadable(reply.error());
    return;
  }
  PlayerManager* players = RequestPlayers(world(), playerManager);
  BagManager* bag = RequestBag(world(), bagManager);
  StoreInventory(reply.value(), players, bag, /*robotLast=*/true);
  if (players) {
    // The new user goes in first, so SetGoldAndGem runs with it already in place.
    players->user = *reply.value().user;
    players->SetGoldAndGem();
  }
  // Every program slot empties, whatever programs the reply carried.
  if (bag) bag->ResetAIBuild();
  // Reached only with a readable reply; otherwise the return above leaves the hint and the
  // deletion screen open.
  if (AIDeleteManager* screen = DeleteScreen(world(), aiDeleteManager)) screen->CloseDeleteHint();
  if (shell) shell->ExitAIDelete();
}

}  // namespace kestrom
