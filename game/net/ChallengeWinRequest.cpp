/*
 * Reports the score of the robot in the player's slot, then applies the server's reward. The reply
 * carries the updated user, the challenge standing and a gem amount, and all three must decode
 * before one is stored. The reward panel is filled before the shell opens it. Managers that cannot
 * be found are skipped one by one, so the rest of the reply still takes effect.
 */
#include "game/net/ChallengeWinRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/net/RequestGuard.h"
#include "game/net/RewardReply.h"
#include "game/records/Challenge.h"
#include "game/shell/UIChallengeManager.h"
#include "game/shell/UIGetRewardManager.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void ChallengeWinRequest::Describe(engine::ComponentDescriptor<ChallengeWinRequest>& d) {
  DescribeRequest(d);
  d.Field("uiManager", &ChallengeWinRequest::uiManager)
      .Field("playerManager", &ChallengeWinRequest::playerManager)
      .Field("uiGetManager", &ChallengeWinRequest::uiGetManager)
      .Field("uiChallengeManager", &ChallengeWinRequest::uiChallengeManager);
}

KESTROM_REGISTER_COMPONENT(ChallengeWinRequest);

void ChallengeWinRequest::DefaultRequest() {
  // No signed-in guard: the win goes whether or not the player is signed in.
  const PlayerManager* players = RequestPlayers(world(), playerManager);
  // A missing player manager and an empty slot both end up as a null robot, so the one check below
  // covers them.
  const DataPlayerPtr own = players ? players->Slot(PlayerManager::kPlayerSlot) : nullptr;
  if (!own) {
    engine::LogError("ChallengeWinRequest: no robot in slot 0; nothing sent");
    return;
  }
  // Without a user record the request still goes out, with user ID 0.
  const int userID = players->user ? players->user->ID : 0;
  engine::LogInfo("{}", own->robotScore);
  // Started only after the robot check, because the early return above sends nothing and no
  // response would come to end the loading state.
  if (UIManager* shell = Shell(uiManager)) shell->LoadingStart();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::RobotScore, own->robotScore, false);
  ParameterTool::AddParameter(parameters, ParameterCode::UserID, userID, false);
  Send(parameters);
}

void ChallengeWinRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  UIManager* shell = Shell(uiManager);
  if (shell) shell->LoadingEnd();
  // Whatever the code; decoded whole before anything is stored.
  auto user = ParameterTool::GetParameter<User>(response.parameters, ParameterCode::User, true);
  // Each value is checked as soon as it is decoded, so only the first unreadable one is reported.
  // The loading state has already ended by then.
  if (!user) return ReportUnreadable(user.error());
  auto standing = ParameterTool::GetParameter<Challenge>(response.parameters,
                                                         ParameterCode::ChallengeUser, true);
  if (!standing) return ReportUnreadable(standing.error());
  auto gems = DictTool::GetValue(response.parameters, ParameterCode::GetGem);
  if (!gems) return ReportUnreadable(gems.error());
  PlayerManager* players = RequestPlayers(world(), playerManager);
  if (players) players->user = std::move(user).value();
  if (auto* screen = ComponentOn<UIChallengeManager>(uiChallengeManager)) {
    screen->challenge = standing.value();
  }
  if (UIGetRewardManager* panel = RewardPanel(world(), uiGetManager)) panel->InitGem(gems.value());
  // Needs the new user in place, hence after the store above.
  if (players) players->SetGoldAndGem();
  if (shell) shell->OpenGetUI();
}

}  // namespace kestrom
