/*
 * Sends the robot held in the player's own slot to the server. The reply only ends the loading
 * overlay, whatever its code or contents.
 */
#include "game/net/AddRobotRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/net/RequestGuard.h"
#include "game/records/Robot.h"

namespace kestrom {

void AddRobotRequest::Describe(engine::ComponentDescriptor<AddRobotRequest>& d) {
  DescribeShellRequest(d);
  d.Field("robotManager", &AddRobotRequest::robotManager);
}

KESTROM_REGISTER_COMPONENT(AddRobotRequest);

// A developer tool: no signed-in guard.
void AddRobotRequest::DefaultRequest() {
  const PlayerManager* players = RequestPlayers(world(), robotManager);
  const DataPlayerPtr own = players ? players->Slot(PlayerManager::kPlayerSlot) : nullptr;
  // A missing manager, an empty slot and a failed conversion all end as an empty robot, so the
  // single test below covers the three.
  const std::optional<Robot> robot = own ? players->DataToRobot(*own) : std::nullopt;
  if (!robot) {
    engine::LogError("AddRobotRequest: robot slot 0 holds no robot to send; nothing sent");
    return;
  }
  // Placed after that test, so the overlay never starts for a request that is not sent.
  StartLoading();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::Robot, *robot, true);
  Send(parameters);
  engine::LogInfo("已发送数据");
}

void AddRobotRequest::OnOperationResponse(const engine::link::OperationResponse&) {
  EndLoading();
}

}  // namespace kestrom
