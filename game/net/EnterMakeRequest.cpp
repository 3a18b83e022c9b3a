/*
 * Requests the player's inventory by user ID and stores it before the shell handles the return
 * code. Reading and storing are left to the shared inventory helpers, so this class only picks
 * what to read and where it goes.
 */
#include "game/net/EnterMakeRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/net/InventoryReply.h"
#include "game/net/RequestGuard.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void EnterMakeRequest::Describe(engine::ComponentDescriptor<EnterMakeRequest>& d) {
  DescribeRequest(d);
  d.Field("bagManager", &EnterMakeRequest::bagManager)
      .Field("uiManager", &EnterMakeRequest::uiManager)
      .Field("playerManager", &EnterMakeRequest::playerManager);
}

KESTROM_REGISTER_COMPONENT(EnterMakeRequest);

void EnterMakeRequest::DefaultRequest() {
  if (!IsSignedIn(world(), uiManager)) return;
  const PlayerManager* players = RequestPlayers(world(), playerManager);
  // Being signed in does not guarantee a user record here, and the ID below is read through it.
  if (!players || !players->user) {
    engine::LogError("EnterMakeRequest: no signed-in user; nothing sent");
    return;
  }
  // Comes after both guards, so a request that is never sent does not start the loading state.
  if (UIManager* shell = Shell(uiManager)) shell->LoadingStart();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::UserID, players->user->ID, false);
  Send(parameters);
}

void EnterMakeRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  UIManager* shell = Shell(uiManager);
  if (shell) shell->LoadingEnd();
  // Asks for robot, bag and items together; a failure returns before anything is stored.
  auto reply = ReadInventoryReply(response.parameters, {.robot = true, .bag = true, .items = true});
  if (!reply) {
    ReportUnreadable(reply.error());
    return;
  }
  StoreInventory(reply.value(), RequestPlayers(world(), playerManager),
                 RequestBag(world(), bagManager));
  if (shell) shell->EnterUIMakeResponse(response.returnCode);
}

}  // namespace kestrom
