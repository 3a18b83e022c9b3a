/*
 * Uploads the robot in the player slot together with a chosen stage number, under a loading state
 * that starts just before sending and ends on the reply.
 */
#include "game/net/UpdateBasicRobotRequest.h"

#include <fmt/format.h>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/net/RequestGuard.h"
#include "game/records/Robot.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void UpdateBasicRobotRequest::Describe(engine::ComponentDescriptor<UpdateBasicRobotRequest>& d) {
  DescribeShellRequest(d);
  d.Field("robotManager", &UpdateBasicRobotRequest::robotManager)
      .Field("stageid", &UpdateBasicRobotRequest::stageid)
      .Field("label", &UpdateBasicRobotRequest::label)
      .Operation("ChangeStageID", &UpdateBasicRobotRequest::ChangeStageID);
}

KESTROM_REGISTER_COMPONENT(UpdateBasicRobotRequest);

// A developer tool: no signed-in guard.
void UpdateBasicRobotRequest::DefaultRequest() {
  // The robotManager reference is handed to the PlayerManager lookup. A missing manager, an empty
  // slot and a failed conversion each leave robot empty, so the one check below covers all three.
  const PlayerManager* players = RequestPlayers(world(), robotManager);
  const DataPlayerPtr own = players ? players->Slot(PlayerManager::kPlayerSlot) : nullptr;
  const std::optional<Robot> robot = own ? players->DataToRobot(*own) : std::nullopt;
  if (!robot) {
    engine::LogError("UpdateBasicRobotRequest: robot slot 0 holds no robot to send; nothing sent");
    return;
  }
  StartLoading();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::Robot, *robot, true);
  ParameterTool::AddParameter(parameters, ParameterCode::BasicRobotID, stageid, false);
  Send(parameters);
  engine::LogInfo("已发送数据");
}

// The reply's code and parameters are not read, so a refusal ends the loading state just as a
// success does.
void UpdateBasicRobotRequest::OnOperationResponse(const engine::link::OperationResponse&) {
  EndLoading();
}

void UpdateBasicRobotRequest::ChangeStageID() {
  // With stageid 9 a call gives 10 and the label STAGE_10; the next call gives 0 and STAGE_0.
  stageid = stageid == 10 ? 0 : stageid + 1;
  SetLabelText(label, fmt::format("STAGE_{}", stageid));
}

}  // namespace kestrom
