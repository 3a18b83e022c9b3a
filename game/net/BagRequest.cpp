/*
 * Loads the player's inventory from the server before a screen that edits it opens. The request
 * sends the user's id. The reply is read as one unit, stored into the player and bag managers, and
 * only then is the shell told to enter the screen picked by `UIswitch`, with the return code
 * passed on to it.
 */
#include "game/net/BagRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/net/InventoryReply.h"
#include "game/net/RequestGuard.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void BagRequest::Describe(engine::ComponentDescriptor<BagRequest>& d) {
  DescribeRequest(d);
  d.Field("bagManager", &BagRequest::bagManager)
      .Field("uiManager", &BagRequest::uiManager)
      .Field("UIswitch", &BagRequest::UIswitch)
      .Field("playerManager", &BagRequest::playerManager);
}

KESTROM_REGISTER_COMPONENT(BagRequest);

void BagRequest::DefaultRequest() {
  if (!IsSignedIn(world(), uiManager)) return;
  const PlayerManager* players = RequestPlayers(world(), playerManager);
  // Tested before the loading state starts, so a request that cannot be sent does not leave it
  // running.
  if (!players || !players->user) {
    engine::LogError("BagRequest: no signed-in user to fetch the bag of; nothing sent");
    return;
  }
  if (UIManager* shell = Shell(uiManager)) shell->LoadingStart();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::UserID, players->user->ID, false);
  Send(parameters);
}

void BagRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  UIManager* shell = Shell(uiManager);
  if (shell) shell->LoadingEnd();
  // Read whatever the code; a reply with an unreadable part stores nothing and opens nothing.
  auto reply = ReadInventoryReply(
      response.parameters,
      {.robot = true, .bag = true, .items = true, .programs = true, .gears = true});
  if (!reply) {
    ReportUnreadable(reply.error());
    return;
  }
  // Has to precede the screen calls below, which would otherwise open on the old inventory.
  StoreInventory(reply.value(), RequestPlayers(world(), playerManager),
                 RequestBag(world(), bagManager));
  if (!shell) return;
  // Read when the reply arrives, so it must keep its value until then. Values other than 0 and 1
  // store the inventory but open nothing.
  if (UIswitch == 0) {
    shell->EnterUIWeaponResponse(response.returnCode);
  } else if (UIswitch == 1) {
    shell->EnterUIAIResponse(response.returnCode);
  }
}

}  // namespace kestrom
