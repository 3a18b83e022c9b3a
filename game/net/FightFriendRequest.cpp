/*
 * Fetches the chosen friend's robot and starts a friendly battle with it. Nothing starts unless
 * the answer is Success and the robot decodes, and the robot is handed to the player manager
 * before the battle begins.
 */
#include "game/net/FightFriendRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/battle/PlayerManager.h"
#include "game/net/FriendLookups.h"
#include "game/records/Robot.h"

namespace kestrom {

void FightFriendRequest::Describe(engine::ComponentDescriptor<FightFriendRequest>& d) {
  DescribeShellRequest(d);
  d.Field("friendID", &FightFriendRequest::friendID)
      .Field("friendManager", &FightFriendRequest::friendManager);
}

KESTROM_REGISTER_COMPONENT(FightFriendRequest);

void FightFriendRequest::DefaultRequest() {
  // Taken before the signed-in guard, so the field follows the current choice even when nothing is
  // sent.
  friendID = ChosenFriend(world(), friendManager);
  if (!SignedIn()) return;
  StartLoading();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::FriendID, friendID, false);
  Send(parameters);
}

void FightFriendRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  if (CodeOf(response) != ReturnCode::Success) return;
  ReplyReader reader(response.parameters);
  auto robot = reader.Json<Robot>(ParameterCode::RobotEnemy);
  if (Unreadable(reader)) return;
  // A friendly battle: neither robot is invincible, whatever the friend's robot was stored with.
  robot->Rules = 0;
  if (PlayerManager* players = Players()) {
    // Rules is already cleared on the decoded copy at this point; clearing it after this call
    // could leave the old value with the player manager.
    players->GetFriendDataFromServer(*robot);
    players->GameFriendStart();
  }
}

}  // namespace kestrom
