/*
 * Lets the player in only after enough refreshes, then loads three robots, the player's own
 * standing and the ladder. Everything is decoded first, then stored in the player manager and the
 * challenge screen, and only then is the shell told the return code.
 */
#include "game/net/EnterChallengeRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/records/Challenge.h"
#include "game/records/Robot.h"
#include "game/shell/MM_manager.h"
#include "game/shell/UIChallengeManager.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void EnterChallengeRequest::Describe(engine::ComponentDescriptor<EnterChallengeRequest>& d) {
  DescribeShellRequest(d);
  d.Field("mmManager", &EnterChallengeRequest::mmManager)
      .Field("uiChallengeManager", &EnterChallengeRequest::uiChallengeManager);
}

KESTROM_REGISTER_COMPONENT(EnterChallengeRequest);

void EnterChallengeRequest::DefaultRequest() {
  // An unavailable count is treated as 0. With kRefreshTimes at 3, a count of 2 opens the
  // no-challenge panel and sends nothing, while 3 goes on. The check precedes the signed-in guard,
  // so a signed-out player can see that panel too.
  if (RefreshTimes().value_or(0) < kRefreshTimes) {
    MM_manager* menu = ComponentOn<MM_manager>(mmManager);
    if (!menu) menu = world().FindComponent<MM_manager>();
    if (menu) menu->OpenNoChallengePanel();
    return;
  }
  if (!SignedIn()) return;
  StartLoading();
  Send(WithUserId());
}

void EnterChallengeRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  // Read whatever the code; the screen opens on Success only.
  ReplyReader reader(response.parameters);
  auto first = reader.Json<Robot>(ParameterCode::ChallengeRobot1);
  auto second = reader.Json<Robot>(ParameterCode::ChallengeRobot2);
  auto third = reader.Json<Robot>(ParameterCode::ChallengeRobot3);
  auto own = reader.Json<Challenge>(ParameterCode::ChallengeUser);
  auto ladder = reader.Json<std::vector<Challenge>>(ParameterCode::ChallengeList);
  // One unreadable value out of the five drops the whole reply, so robots and ladder never come
  // from different answers.
  if (Unreadable(reader)) return;
  if (PlayerManager* players = Players()) {
    // ChallengeRobot1 to ChallengeRobot3 go to 7, 8 and 9 in that order.
    players->StoreRobotFromServer(7, *first);
    players->StoreRobotFromServer(8, *second);
    players->StoreRobotFromServer(9, *third);
  }
  UIChallengeManager* screen = ComponentOn<UIChallengeManager>(uiChallengeManager);
  if (!screen) screen = world().FindComponent<UIChallengeManager>();
  if (screen) {
    screen->challenge = *own;
    screen->list = std::move(*ladder);
  }
  if (UIManager* shell = Shell(uiManager)) shell->EnterUIChallenge(response.returnCode);
}

}  // namespace kestrom
