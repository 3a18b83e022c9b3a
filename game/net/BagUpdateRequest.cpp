/*
 * Saves the local robot and bag to the server when a screen is left. The request turns the
 * in-memory data into its record forms, drops empty slots and sends everything in one message. The
 * reply stores nothing locally; it ends the loading state and lets `UIswitch` choose which shell
 * transition follows.
 */
#include "game/net/BagUpdateRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/net/InventoryReply.h"
#include "game/net/RequestGuard.h"
#include "game/records/BagManager.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void BagUpdateRequest::Describe(engine::ComponentDescriptor<BagUpdateRequest>& d) {
  DescribeRequest(d);
  d.Field("bagManager", &BagUpdateRequest::bagManager)
      .Field("uiManager", &BagUpdateRequest::uiManager)
      .Field("playerManager", &BagUpdateRequest::playerManager)
      .Field("UIswitch", &BagUpdateRequest::UIswitch);
}

KESTROM_REGISTER_COMPONENT(BagUpdateRequest);

void BagUpdateRequest::DefaultRequest() {
  if (!IsSignedIn(world(), uiManager)) return;
  const PlayerManager* players = RequestPlayers(world(), playerManager);
  const BagManager* bag = RequestBag(world(), bagManager);
  // Each step yields an empty value when the one before it has none, so the single check below
  // covers a missing manager, an empty player slot and a robot that could not be converted.
  const DataPlayerPtr own = players ? players->Slot(PlayerManager::kPlayerSlot) : nullptr;
  const auto robot = own ? players->DataToRobot(*own) : std::nullopt;
  if (!players || !players->user || !bag || !robot) {
    engine::LogError("BagUpdateRequest: no signed-in user, robot or bag to save; nothing sent");
    return;
  }
  // Slots with id 0 are empty and stay home.
  std::vector<AIBuild> programs;
  // Packs the used slots together: build ids 7, 0, 9 give a list of two, 7 and 9, so an entry's
  // index no longer tells its slot. If all are empty, an empty list is still sent.
  for (const DataAIBuild& build : bag->aiBuild) {
    if (build.ID != 0) programs.push_back(BagManager::DataAIBuildToAiBuild(build));
  }
  std::vector<GearBuild> gears;
  for (const DataGearBuild& build : bag->gearBuild) {
    if (build.ID != 0) gears.push_back(BagManager::DataGearBuildToGearBuild(build));
  }
  // Starts only after every check has passed, since the loading state is ended by the reply.
  if (UIManager* shell = Shell(uiManager)) shell->LoadingStart();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::UserID, players->user->ID, false);
  // The last argument is true for the records and lists and false for the plain user id.
  ParameterTool::AddParameter(parameters, ParameterCode::Robot, *robot, true);
  ParameterTool::AddParameter(parameters, ParameterCode::Bag, bag->DataToBagDB(bag->dataPlayerBag),
                              true);
  ParameterTool::AddParameter(parameters, ParameterCode::AIBuild, programs, true);
  ParameterTool::AddParameter(parameters, ParameterCode::GearBuild, gears, true);
  Send(parameters);
}

void BagUpdateRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  UIManager* shell = Shell(uiManager);
  // All the work left is on the shell, so without one the reply is dropped.
  if (!shell) return;
  shell->LoadingEnd();
  // The two editor exits get the return code and can act on a failed save. A `UIswitch` outside 0
  // to 2 ends the loading state and goes nowhere.
  if (UIswitch == 0) {
    shell->ExitUIWeaponResponse(response.returnCode);
  } else if (UIswitch == 1) {
    shell->ExitUIAIResponse(response.returnCode);
  } else if (UIswitch == 2) {
    shell->EnterAIDelete();  // whatever the code
  }
}

}  // namespace kestrom
