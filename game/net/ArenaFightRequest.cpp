/*
 * Starts a paid arena fight: a local gold check, then the arena's id to the server, then the
 * reply's robots into battle slots. Sending also hands the id to ArenaWinRequest, which later
 * reports the win under it. On success the user is replaced, one or two enemy robots are stored,
 * the robot counters are set and the battle starts. `robotNum` is read when the reply arrives, so
 * it has to describe the entry being fought until then.
 */
#include "game/net/ArenaFightRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/net/ArenaWinRequest.h"
#include "game/records/Robot.h"
#include "game/records/User.h"
#include "game/shell/UIArenaManager.h"

namespace kestrom {

namespace {

// Robot slots of an arena fight.
constexpr int kFirstEnemySlot = 4;
constexpr int kSecondEnemySlot = 10;

}  // namespace

void ArenaFightRequest::Describe(engine::ComponentDescriptor<ArenaFightRequest>& d) {
  DescribeShellRequest(d);
  d.Field("arenaID", &ArenaFightRequest::arenaID)
      .Field("robotNum", &ArenaFightRequest::robotNum)
      .Field("arenaManager", &ArenaFightRequest::arenaManager)
      .Field("winRequest", &ArenaFightRequest::winRequest);
}

KESTROM_REGISTER_COMPONENT(ArenaFightRequest);

void ArenaFightRequest::DefaultRequest() {
  // The limit itself is refused: 20 gold opens the error, 21 passes. Unknown gold counts as 0.
  if (Gold().value_or(0) <= kGold) {
    UIArenaManager* screen = ComponentOn<UIArenaManager>(arenaManager);
    if (!screen) screen = world().FindComponent<UIArenaManager>();
    if (screen) screen->FightError();
    return;
  }
  if (!SignedIn()) return;
  StartLoading();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::ArenaFightID, arenaID, false);
  Send(parameters);
  // The arena win names the arena fought.
  ArenaWinRequest* win = ComponentOn<ArenaWinRequest>(winRequest);
  if (!win) win = world().FindComponent<ArenaWinRequest>();
  // Set at sending time, so the win request holds the id before the battle can start from the
  // reply.
  if (win) win->arenaID = arenaID;
}

void ArenaFightRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  const auto code = CodeOf(response);
  if (code == ReturnCode::Failed) {
    engine::LogInfo("数据传输失败");
    return;
  }
  if (code != ReturnCode::Success) return;
  ReplyReader reader(response.parameters);
  auto user = reader.Json<User>(ParameterCode::User);
  auto enemy = reader.Json<Robot>(ParameterCode::RobotEnemy);
  // A second robot is read for a two-robot entry only, and only when the reply has one: a
  // `robotNum` left at 2 by an earlier fight must not lose a fight the player has paid for.
  std::optional<Robot> second;
  // Tested apart from reading, so that a missing second robot can be told from an unreadable one.
  // A missing one is logged and the fight goes on; an unreadable one stops it at the check below.
  const bool secondSent =
      response.parameters.Contains(static_cast<std::uint8_t>(ParameterCode::RobotEnemy2));
  if (robotNum == 2 && secondSent) second = reader.Json<Robot>(ParameterCode::RobotEnemy2);
  if (Unreadable(reader)) return;
  if (robotNum == 2 && !secondSent) {
    engine::LogWarning("ArenaFightRequest: arena {} sent one robot; it is fought alone", arenaID);
  }
  PlayerManager* players = Players();
  if (!players) return;
  players->user = *user;
  players->SetGoldAndGem();
  players->StoreRobotFromServer(kFirstEnemySlot, *enemy);
  // Written on every fight, so a 2 left by an earlier two-robot fight does not carry over; it
  // rises to 2 again only once a second robot is stored.
  players->arenaRobotNumMax = 1;
  if (second) {
    players->StoreRobotFromServer(kSecondEnemySlot, *second);
    players->arenaRobotNumMax = 2;
  }
  // The count restarts at the first robot, and this has to be in place before ArenaStart.
  players->arenaRobotNum = 1;
  players->ArenaStart();
}

}  // namespace kestrom
