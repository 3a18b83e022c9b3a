// A whole battle of armed level designs through the battle session, as `kestrom battle` runs it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/CoreSystem.h"
#include "game/records/User.h"
#include "game/shell/BattleSession.h"

namespace kestrom::testing {
namespace {

TEST(ArmedBattle, LevelTenAgainstLevelOneNamesNoUnknownComponentAndItsWeaponsHurt) {
  engine::LogCapture log;
  BattleSession session(KESTROM_DATA_DIR, 1);
  ASSERT_TRUE(session.ready());
  // Level design 10: a lightning gun, a magic gun and a turret layer, and no plank.
  const auto player = session.LevelRobot(10);
  const auto enemy = session.LevelRobot(1);
  ASSERT_TRUE(player && enemy);
  User user;
  user.EnemyTodayNum = 1;
  ASSERT_TRUE(session.Start(*player, *enemy, user));
  const BattleOutcome outcome = session.Run(70.0);
  EXPECT_EQ(log.Count("unknown component"), 0);
  EXPECT_EQ(log.Count("", engine::LogLevel::Error), 0);
  const auto hpMax = [&](const char* robot) {
    return session.world().Find(robot)->GetComponent<CoreSystem>()->hpMax;
  };
  EXPECT_LT(outcome.player2.hp, hpMax("Player2")) << "the weapons of level design 10 hurt";
  EXPECT_LT(outcome.player1.hp, hpMax("Player1")) << "and the gun of level design 1 hurts back";
}

// Every level design fights, once as the player and once as the enemy (N against N + 1, the
// last against the first), with every place filled: no error line, no "unknown component".
TEST(ArmedBattle, EveryLevelDesignFightsWithEveryPlaceFilled) {
  constexpr int kLevelDesigns = 11;
  for (int n = 0; n < kLevelDesigns; ++n) {
    const int m = (n + 1) % kLevelDesigns;
    SCOPED_TRACE("level:" + std::to_string(n) + " against level:" + std::to_string(m));
    engine::LogCapture log;
    BattleSession session(KESTROM_DATA_DIR, 1);
    ASSERT_TRUE(session.ready());
    const auto player = session.LevelRobot(n);
    const auto enemy = session.LevelRobot(m);
    ASSERT_TRUE(player && enemy);
    User user;
    user.EnemyTodayNum = 1;
    ASSERT_TRUE(session.Start(*player, *enemy, user));
    session.Run(70.0);
    for (const engine::LogEntry& entry : log.Entries()) {
      EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.text;
    }
  }
}

}  // namespace
}  // namespace kestrom::testing
