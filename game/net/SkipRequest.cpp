/*
 * Sends the logged-in user's ID behind a loading overlay, then stores the next enemy from the
 * reply, updates the stage count and hint text, and takes the overlay down.
 */
#include "game/net/SkipRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/net/RequestGuard.h"
#include "game/net/RewardReply.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void SkipRequest::Describe(engine::ComponentDescriptor<SkipRequest>& d) {
  DescribeRequest(d);
  d.Field("playerManager", &SkipRequest::playerManager).Field("uiManager", &SkipRequest::uiManager);
}

KESTROM_REGISTER_COMPONENT(SkipRequest);

void SkipRequest::DefaultRequest() {
  if (!IsSignedIn(world(), uiManager)) return;
  const PlayerManager* players = RequestPlayers(world(), playerManager);
  if (!players || !players->user) {
    engine::LogError("SkipRequest: no logged-in user; nothing sent");
    return;
  }
  // Raised only after both guards pass, because a request that is never sent gets no reply to end
  // the overlay.
  if (UIManager* shell = Shell(uiManager)) shell->LoadingStart();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::UserID, players->user->ID, false);
  Send(parameters);
}

void SkipRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  // Whatever the code; the overlay ends last.
  Result<NextEnemy> next = ReadNextEnemy(response.parameters);
  if (!next) {
    ReportUnreadable(next.error());
    return;
  }
  UIManager* shell = Shell(uiManager);
  if (PlayerManager* players = RequestPlayers(world(), playerManager)) {
    // Storing comes before SetHintText so that the hint is refreshed with the new enemy already in
    // place. StageClear takes its count from the reply itself, and a missing shell skips only the
    // display.
    StoreNextEnemy(*players, next.value());
    if (shell) shell->StageClear(next.value().user.EnemyTodayNum);
    players->SetHintText();
  }
  if (shell) shell->LoadingEnd();
}

}  // namespace kestrom
