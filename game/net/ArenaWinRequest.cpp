/*
 * Reports an arena win and shows the reward. It derives from Request directly, so it does its own
 * sign-in check, user lookup and loading calls. The id it sends is the one ArenaFightRequest left
 * in `arenaID`. The reply either opens the panel with an update notice or, on success, stores the
 * new user and then opens the panel with the gold won.
 */
#include "game/net/ArenaWinRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/net/RequestGuard.h"
#include "game/net/RewardReply.h"
#include "game/shell/UIGetRewardManager.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void ArenaWinRequest::Describe(engine::ComponentDescriptor<ArenaWinRequest>& d) {
  DescribeRequest(d);
  d.Field("uiManager", &ArenaWinRequest::uiManager)
      .Field("playerManager", &ArenaWinRequest::playerManager)
      .Field("uiGetManager", &ArenaWinRequest::uiGetManager)
      .Field("arenaID", &ArenaWinRequest::arenaID);
}

KESTROM_REGISTER_COMPONENT(ArenaWinRequest);

void ArenaWinRequest::DefaultRequest() {
  if (!IsSignedIn(world(), uiManager)) return;
  const PlayerManager* players = RequestPlayers(world(), playerManager);
  // The user's id is needed for the parameters. This check comes before LoadingStart, so giving up
  // here leaves no loading state waiting for a reply.
  if (!players || !players->user) {
    engine::LogError("ArenaWinRequest: no logged-in user; nothing sent");
    return;
  }
  if (UIManager* shell = Shell(uiManager)) shell->LoadingStart();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::ArenaFightID, arenaID, false);
  ParameterTool::AddParameter(parameters, ParameterCode::UserID, players->user->ID, false);
  Send(parameters);
}

void ArenaWinRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  UIManager* shell = Shell(uiManager);
  if (shell) shell->LoadingEnd();
  UIGetRewardManager* panel = RewardPanel(world(), uiGetManager);
  const auto code = CodeOf(response);
  // Handled ahead of the success check because it opens the same panel but pays nothing; gold and
  // user are not read.
  if (code == ReturnCode::NeedUpdate) {
    if (shell) shell->OpenGetUI();
    if (panel) panel->ArenaNeedUpdate();
    return;
  }
  if (code != ReturnCode::Success) return;
  auto gold = DictTool::GetValue(response.parameters, ParameterCode::GetGold);
  if (!gold) {
    ReportUnreadable(gold.error());
    return;
  }
  // Gold and user are both read before either is used, so a failure in one reports the error and
  // leaves the stored user alone.
  auto user = ParameterTool::GetParameter<User>(response.parameters, ParameterCode::User, true);
  if (!user) {
    ReportUnreadable(user.error());
    return;
  }
  if (PlayerManager* players = RequestPlayers(world(), playerManager)) {
    players->user = std::move(user).value();
    players->SetGoldAndGem();
  }
  // Opens even when no PlayerManager was found: the reward is shown although there was nowhere to
  // store the user.
  if (shell) shell->OpenGetUI();
  if (panel) panel->InitGold(gold.value());
}

}  // namespace kestrom
