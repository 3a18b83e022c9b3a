// Feeds arbitrary text as a server Robot record to the battle: the record is read, converted as a
// reply's robot is, assembled against an idle robot (body, two planks, leg, no program) and
// fought for a few game seconds through the real flow. Any crash, hang or sanitizer report is a
// fault: a record from the server may name any template in any place and any parameter.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Log.h"
#include "game/battle/PlayerManager.h"
#include "game/records/RecordCodec.h"
#include "game/records/User.h"
#include "game/shell/BattleSession.h"

namespace {

using namespace kestrom;

// Loading the main scene costs far more than a battle: one session serves every input, left
// through the flow's Exit after each battle as the menus leave it.
BattleSession& Session() {
  static const std::unique_ptr<BattleSession> session = [] {
    engine::SetConsoleLogLevel(engine::LogLevel::Error);
    return std::make_unique<BattleSession>(KESTROM_DATA_DIR, 1);
  }();
  return *session;
}

Robot IdleRobot() {
  Robot idle;
  idle.Body = "Body_1";
  idle.LeftArm = "Weapon_Plank";
  idle.RightArm = "Weapon_Plank";
  idle.Leg = "Leg_1";
  return idle;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Result<Robot> robot = ReadRecord<Robot>(text);
  if (!robot) return 0;
  BattleSession& session = Session();
  if (!session.ready()) __builtin_trap();
  PlayerManager& flow = session.players();
  const DataPlayerPtr fuzzed = flow.RobotToData(robot.value());
  const DataPlayerPtr idle = flow.RobotToData(IdleRobot());
  User user;
  user.EnemyTodayNum = 1;
  user.IsInTutorial = false;
  // Eight game seconds from the start: the 3-2-1 count, then some five seconds of fighting.
  if (session.Start(*fuzzed, *idle, user)) session.Run(8.0);
  flow.Exit();
  session.world().Frame(BattleSession::kFrameDelta);  // the flush of what the battle left
  return 0;
}
