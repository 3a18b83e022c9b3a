/*
 * Fetches the robots of a past fight and runs it as a replay. The request has no parameters. The
 * reply's challenger and arena robots go into their own battle slots, the robot counters are set,
 * and ArenaReplayStart runs last. Whether a second robot is expected comes from the arena record
 * held by the screen, not from the reply.
 */
#include "game/net/ArenaReplayRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/records/Robot.h"
#include "game/shell/UIArenaManager.h"

namespace kestrom {

namespace {

// Robot slots of a replay: the challenger, then the arena's one or two robots.
constexpr int kChallengerSlot = 5;
constexpr int kFirstEnemySlot = 6;
constexpr int kSecondEnemySlot = 11;

}  // namespace

void ArenaReplayRequest::Describe(engine::ComponentDescriptor<ArenaReplayRequest>& d) {
  DescribeShellRequest(d);
  d.Field("arenaManager", &ArenaReplayRequest::arenaManager);
}

KESTROM_REGISTER_COMPONENT(ArenaReplayRequest);

void ArenaReplayRequest::DefaultRequest() {
  if (!SignedIn()) return;
  StartLoading();
  Send(ParameterDictionary{});
}

void ArenaReplayRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  EndLoading();
  UIArenaManager* screen = ComponentOn<UIArenaManager>(arenaManager);
  if (!screen) screen = world().FindComponent<UIArenaManager>();
  // Done before the code is looked at, so the hint closes on a failed replay as well.
  if (screen) screen->ClosePanelReplayHint();
  const auto code = CodeOf(response);
  if (code == ReturnCode::Failed) {
    engine::LogInfo("数据传输失败");
    return;
  }
  if (code != ReturnCode::Success) return;
  // A `RobotID2` of 0 means a single robot. With no screen found this is false too, and a second
  // robot in the reply is then ignored.
  const bool twoRobots = screen && screen->userArenaData.RobotID2 != 0;
  const bool secondSent =
      response.parameters.Contains(static_cast<std::uint8_t>(ParameterCode::RobotEnemy2));
  ReplyReader reader(response.parameters);
  auto challenger = reader.Json<Robot>(ParameterCode::Robot);
  auto enemy = reader.Json<Robot>(ParameterCode::RobotEnemy);
  std::optional<Robot> second;
  // Read only if both sides agree on it. A robot that is expected but absent leaves `second` empty
  // and merely logs a warning below; one that is present but unreadable ends the replay.
  if (twoRobots && secondSent) second = reader.Json<Robot>(ParameterCode::RobotEnemy2);
  if (Unreadable(reader)) return;
  if (twoRobots && !secondSent) {
    engine::LogWarning("ArenaReplayRequest: the replay sent one arena robot; it is fought alone");
  }
  PlayerManager* players = Players();
  if (!players) return;
  players->StoreRobotFromServer(kChallengerSlot, *challenger);
  players->StoreRobotFromServer(kFirstEnemySlot, *enemy);
  // Reset to 1 first, since the same PlayerManager counter may still hold 2 from an arena fight or
  // an earlier replay.
  players->arenaRobotNumMax = 1;
  if (second) {
    players->StoreRobotFromServer(kSecondEnemySlot, *second);
    players->arenaRobotNumMax = 2;
  }
  players->arenaRobotNum = 1;
  players->ArenaReplayStart();
}

}  // namespace kestrom
