/*
 * Sends a new account's name and password together with the starting robot, bag and items, which
 * are taken from the scene's own player and bag managers. The reply stores nothing here: it ends
 * the loading and passes the result to the register panel.
 */
#include "game/net/RegisterRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/records/BagManager.h"
#include "game/shell/UIManager.h"
#include "game/shell/UIRegisterPanel.h"

namespace kestrom {

void RegisterRequest::Describe(engine::ComponentDescriptor<RegisterRequest>& d) {
  DescribeRequest(d);
  d.Field("registerPanel", &RegisterRequest::registerPanel)
      .Field("playerManager", &RegisterRequest::playerManager)
      .Field("bagManager", &RegisterRequest::bagManager)
      .Field("uiManager", &RegisterRequest::uiManager);
}

KESTROM_REGISTER_COMPONENT(RegisterRequest);

void RegisterRequest::DefaultRequest() {
  // Reset first, so a call that stops at the guard below reads as not sent.
  lastSent = false;
  PlayerManager* players = ComponentOn<PlayerManager>(playerManager);
  if (!players) players = world().FindComponent<PlayerManager>();
  BagManager* bag = ComponentOn<BagManager>(bagManager);
  if (!bag) bag = world().FindComponent<BagManager>();
  // Without a player manager the starter is null, which also keeps the next line from using
  // `players`.
  const DataPlayerPtr starter = players ? players->Slot(PlayerManager::kPlayerSlot) : nullptr;
  // Empty when there is no starter or when DataToRobot gives no robot; both end at the same guard.
  const auto robot = starter ? players->DataToRobot(*starter) : std::nullopt;
  if (!robot || !bag) {
    engine::LogError(
        "RegisterRequest: the scene has no starting robot and bag to send; nothing sent");
    return;
  }
  // Loading starts only after the guard, because a request that is not sent gets no reply to end
  // it.
  if (UIManager* shell = Shell(uiManager)) shell->LoadingStart();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::Username, Username, false);
  ParameterTool::AddParameter(parameters, ParameterCode::Password, Password, false);
  // The robot, bag and item list are records and travel as JSON, unlike the two texts above.
  ParameterTool::AddParameter(parameters, ParameterCode::Robot, *robot, true);
  ParameterTool::AddParameter(parameters, ParameterCode::Bag, bag->DataToBagDB(bag->dataPlayerBag),
                              true);
  ParameterTool::AddParameter(parameters, ParameterCode::ItemList, bag->BagToListDB(), true);
  Send(parameters);
  lastSent = true;
}

void RegisterRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  if (UIManager* shell = Shell(uiManager)) shell->LoadingEnd();
  if (auto* panel = ComponentOn<UIRegisterPanel>(registerPanel)) {
    // The raw number is passed on without CodeOf, so the panel also receives codes that name no
    // ReturnCode.
    panel->OnRegisterResponse(response.returnCode);
  }
}

}  // namespace kestrom
